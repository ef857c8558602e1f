#include "service/frame/server_function.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

/// The paths to the leaves of a value, "a/b/0" for a list's first item under "b" under "a". Null is no leaf: it is
/// how a record writes an optional member that is empty.
std::set<std::string> Leaves(const Json& value, const std::string& path = {}) {
    std::set<std::string> leaves;
    if (value.IsNull()) return leaves;
    for (const auto& [key, member] : value.Members()) leaves.merge(Leaves(member, path + "/" + key));
    for (std::size_t i = 0; i < value.Items().size(); ++i)
        leaves.merge(Leaves(value[i], path + "/" + std::to_string(i)));
    if (!value.IsObject() && !value.IsArray()) leaves.insert(path);
    return leaves;
}

using FunctionRecords = ServiceTest;

// The game writes each argument from its record. An example holds every member that its function reads, so a member
// that the record lacks or spells otherwise would be one that the game can never send.
TEST_F(FunctionRecords, HoldEveryMemberThatTheirFunctionReads) {
    for (const auto& [name, function] : ServerFunction::All()) {
        if (function->Example().empty()) continue;
        SCOPED_TRACE(name);
        const Json example = Json::Parse(function->Example());
        const Json written = function->AsTheGameWritesIt(example);
        std::set<std::string> lost = Leaves(example);
        for (const std::string& leaf : Leaves(written)) lost.erase(leaf);
        EXPECT_THAT(lost, testing::IsEmpty());

        // Past the first lessons, whose experience makes a level-up due.
        const TestClient client{service, name};
        client.Call("TutorialSetExp");
        EXPECT_EQ(client.Status(name, written.Dump()), 200) << written.Dump();
    }
}

// The game reads each reply into its record, so a member that the record holds and the reply lacks is one that the
// game always reads as empty. A record that holds the balances must be given them, as they stand after the call.
TEST_F(FunctionRecords, AreGivenEveryMemberOfTheirReply) {
    for (const auto& [name, function] : ServerFunction::All()) {
        SCOPED_TRACE(name);
        const TestClient client{service, name};
        client.Call("TutorialSetExp");
        const std::string argument =
            function->Example().empty() ? "" : function->AsTheGameWritesIt(Json::Parse(function->Example())).Dump();
        const protocol::Response response = client.Send(protocol::FunctionPath(name), argument);
        ASSERT_TRUE(response.Succeeded()) << response.body;
        const Json reply = Json::Parse(response.body)["result"];
        // A refusal is a text, which no record reads.
        if (!reply.IsObject()) continue;
        std::set<std::string> missing = Leaves(function->AsTheGameReadsIt(reply));
        for (const std::string& leaf : Leaves(reply)) missing.erase(leaf);
        EXPECT_THAT(missing, testing::IsEmpty()) << reply.Dump();
        if (function->AsTheGameReadsIt(reply).Has("VirtualCurrency")) {
            EXPECT_EQ(reply["VirtualCurrency"][protocol::Currency::Coins], client.Coins());
            EXPECT_EQ(reply["VirtualCurrency"][protocol::Currency::Gems], client.Gems());
        }
    }
}

} // namespace
} // namespace nd::service
