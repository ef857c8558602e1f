#include "protocol/player_season.h"
#include "protocol/tournaments.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_slots.h"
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

/// What a reply and the game's reading of it into the function's record do not share: a member that the record holds
/// and the reply lacks is one that the game always reads as empty, and one that the reply holds and the record lacks
/// one that the game never sees. A refusal is a text, which no record reads.
void ExpectReadWhole(const ServerFunction& function, const Json& reply) {
    // The game hears null as no reply.
    if (reply.IsNull()) return;
    Json read;
    try {
        read = function.AsTheGameReadsIt(reply);
    } catch (const JsonError& error) {
        if (!reply.IsString()) ADD_FAILURE() << error.what() << " in " << reply.Dump();
        return;
    }
    const std::set<std::string> written = Leaves(reply), kept = Leaves(read);
    std::set<std::string> missing = kept, unread = written;
    for (const std::string& leaf : written) missing.erase(leaf);
    for (const std::string& leaf : kept) unread.erase(leaf);
    EXPECT_THAT(missing, testing::IsEmpty()) << "missing from " << reply.Dump();
    EXPECT_THAT(unread, testing::IsEmpty()) << "not in the record: " << reply.Dump();
}

const ServerFunction& Function(const std::string& name) {
    return *ServerFunction::All().at(name);
}

// A record that holds the balances, or the level, experience and reputation, must be given them, as they stand after
// the call.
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
        ExpectReadWhole(*function, reply);
        if (function->WritesBalances() && reply.IsObject()) {
            EXPECT_EQ(reply["VirtualCurrency"][protocol::Currency::Coins], client.Coins());
            EXPECT_EQ(reply["VirtualCurrency"][protocol::Currency::Gems], client.Gems());
        }
        // A level-up's reply holds them as a member of its own, which the game shows later.
        if ((function->WritesProgress() && reply.IsObject()) || reply.Has("Progress")) {
            const protocol::ProfileRecord profile = client.Profile();
            const protocol::Progress held{.level = profile.level, .xp = profile.xp, .reputation = profile.reputation};
            EXPECT_EQ(reply["Progress"].Dump(), ToJson(held).Dump());
        }
    }
}

class FunctionRecordsFurtherOn : public ServiceTest {
protected:
    /// The reply of a call that must succeed, checked against its function's record.
    Json Call(const std::string& name, const Json& argument = Json()) {
        SCOPED_TRACE(name);
        const Json reply = me.Call(name, argument.IsNull() ? "" : argument.Dump());
        ExpectReadWhole(Function(name), reply);
        return reply;
    }
};

// The examples' players have no entries, so their lists of entries come empty and there is nothing to claim; these
// replies are a player's who has entered a tournament of each kind and won the ticket one.
TEST_F(FunctionRecordsFurtherOn, AreGivenEveryMemberOfTheirTournamentReplies) {
    me.Arrange([](Player& player) { player.Earn(protocol::Currency::Coins, 100'000); });
    const auto enter = [&](const std::string& tournament) {
        return Call("TournamentSubscription", Json::Object({{"tournament_id", tournament}}));
    };
    const Json ticket =
        enter(FromJson<std::vector<protocol::TicketTournament>>(Call("GetTournaments")).front()._id.oid);
    const auto live = FromJson<std::vector<protocol::LiveTournament>>(Call("GetPlayerTournamentInstances"));
    const Json entered = enter(live.front().tournament_id)["PlayerTournament"];
    ASSERT_TRUE(ticket.IsObject() && entered.IsObject()) << ticket.Dump() << entered.Dump();
    Call("GetTournamentInstances");
    Call("GetPlayerTournaments");
    Call("GetTournamentPlayers", Json::Object({{"tournament_instance_id", ticket["tournament_instance_id"]}}));

    const Json score =
        Json::Object({{"score", me.HighestMatchScore()}, {"player_tournament_id", ticket["_id"]["$oid"]}});
    ASSERT_EQ(me.Call("AddPlayerTournamentScore", score.Dump()), "ok");
    SkipHours(24);
    const Json claimed = Call("ClaimTournamentReward", Json::Object({{"player_tournament_id", ticket["_id"]["$oid"]}}));
    EXPECT_TRUE(claimed["bag"].IsObject()) << claimed.Dump();
}

// The examples' players ask after a player who does not exist.
TEST_F(FunctionRecordsFurtherOn, AreGivenEveryMemberOfTheirRepliesAboutAnotherPlayer) {
    const TestClient other{service, "other"};
    // Their stars are all that another player sees of their cards.
    other.Call("ReleaseAllCards");
    Call("GetProfileByID", Json::Object({{"backendId", other.login.playerId}}));
    EXPECT_FALSE(
        Call("GetUserInventoryByID", Json::Object({{"backendid", other.login.playerId}}))["Inventory"].Items().empty());
}

// The examples' players are below the level of the daily goals, so the season only refuses them.
TEST_F(FunctionRecordsFurtherOn, AreGivenEveryMemberOfTheirSeasonReplies) {
    me.Arrange([level = data.Tuned().dailyGoalsLevel](Player& player) {
        protocol::ProfileRecord profile = player.Profile();
        profile.level = level;
        player.SetProfile(profile);
    });
    const auto season =
        FromJson<std::vector<protocol::SeasonModel>>(Call("GetOpenSeasons", Json::Object({{"Status", 1}})));
    for (int point = 0; point < 3; ++point) ASSERT_EQ(Call("AddSeasonPrize")["Status"], 1);
    Call("GetPlayerSeason");
    const Json claim = Json::Object({{"SeasonId", season.at(0)._id.oid}, {"Id", season.at(0).Prizes.at(0).Id}});
    EXPECT_EQ(Call("ClaimSeasonPrize", claim)["Status"], 1);
}

// The examples' players have no bags in their slots, few gems and no chest yet, so their bags and the store mostly
// refuse them; this player has a bag of each kind in its slots, gems to pay and the chest's level.
TEST_F(FunctionRecordsFurtherOn, AreGivenEveryMemberOfTheirBagAndStoreReplies) {
    me.Arrange([chestLevel = data.Table("store")["chest"]["level"].AsInt()](Player& player) {
        BagSlots slots{};
        slots[0] = {protocol::BagSlotState::CanOpen, "silver"};
        slots[1] = {protocol::BagSlotState::CanOpen, "bronze"};
        SaveSlots(player, slots);
        player.Earn(protocol::Currency::Gems, 1'000);
        protocol::ProfileRecord profile = player.Profile();
        profile.level = chestLevel;
        player.SetProfile(profile);
    });
    const auto slot = [](int boxid, const char* bag) {
        return Json::Object({{"trainingMode", "commonTraining"}, {"trainingType", bag}, {"boxid", boxid}});
    };
    Call("OpenTrainingLootbox", Json::Object({{"boxid", 0}}));
    EXPECT_TRUE(Call("CheckGrantTrainingLootbox", Json::Object({{"boxid", 0}})).IsArray()) << "the bag still unlocks";
    Call("PurchaseMinutesTraining", slot(0, "silver"));
    EXPECT_TRUE(Call("PurchaseCommonTraining", slot(0, "silver").Set("chargeKey", "1")).Has("charged"));
    EXPECT_TRUE(Call("PurchaseCommonTraining", slot(0, "silver").Set("chargeKey", "2")).Has("error"));
    Call("OpenTrainingLootbox", Json::Object({{"boxid", 1}}));
    SkipHours(24);
    EXPECT_TRUE(Call("CheckGrantTrainingLootbox", Json::Object({{"boxid", 1}})).Has("rolls")) << "the bag is ready";
    const Json bought =
        Json::Object({{"trainingMode", "intenseTraining"}, {"trainingType", "gold"}, {"chargeKey", "3"}});
    EXPECT_TRUE(Call("PurchaseTraining", bought).Has("rolls"));
    EXPECT_TRUE(Call("GetDailyReward").Has("earned"));
}

} // namespace
} // namespace nd::service
