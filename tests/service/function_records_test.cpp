#include "service/frame/server_function.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

/// The paths to the leaves of a value, "a/b/0" for a list's first item under "b" under "a".
std::set<std::string> Leaves(const Json& value, const std::string& path = {}) {
    std::set<std::string> leaves;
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

} // namespace
} // namespace nd::service
