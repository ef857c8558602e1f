/*
 * Plays tournaments from joining to reward through one or more test clients, and checks the table,
 * the payments and the refusals. Live tournaments are played with fixed tricks and card levels,
 * while ticket tournaments use the player's own deck, and the two kinds also answer a join
 * differently. An entry is joined, scored, left until the clock passes the tournament's end, and
 * then claimed. Rivals post their scores as time goes by, so the same table grows between two
 * readings. Two helpers work beneath the server functions to compare the paged table with the
 * whole one.
 */
#include <deque>

#include "base/text.h"
#include "protocol/paid.h"
#include "protocol/tournaments.h"
#include "service/functions/tournaments/entries.h"
#include "service/rules/match_bounds.h"
#include "service/service_fixture.h"

namespace nd::service {

namespace {

// The static helpers take the client to act for, so that a test can set several players against
// each other. Those that read the table or the live list ask as the fixture's own player.
class Tournaments : public ServiceTest {
protected:
    // Gives the raw reply, since refusals differ by kind: a live tournament answers with a
    // "Status" number, a ticket tournament with null.
    static Json Join(const TestClient& player, std::string_view tournament) {
        return player.Call("TournamentSubscription", Json::Object({{"tournament_id", tournament}}).Dump());
    }

    /// Joins a tournament of either kind, and gives the entry.
    static protocol::PlayerTournament Enter(const TestClient& player, std::string_view tournament) {
        const Json reply = Join(player, tournament);
        // A live tournament wraps the entry in an object with a "Status", while a ticket
        // tournament replies with the entry itself. Use this only where the join is expected to
        // succeed.
        return FromJson<protocol::PlayerTournament>(reply.Has("Status") ? reply["PlayerTournament"] : reply);
    }

    // The reply is "ok" when the score is taken and null when it is refused, so a test that must
    // know has to look at it.
    static Json Score(const TestClient& player, const protocol::PlayerTournament& entry, int score) {
        return player.Call("AddPlayerTournamentScore",
                           Json::Object({{"score", score}, {"player_tournament_id", entry._id.oid}}).Dump());
    }

    /// The least that a live tournament takes: one point above the star's run.
    static int Least(const TestClient& player, const protocol::PlayerTournament& entry) {
        int least = 0;
        player.Arrange([&](Player& them) {
            const Instance instance = FindInstance(them.Surroundings(), entry.tournament_instance_id).value();
            // Every trick is given the tournament's card level, so the result does not depend on
            // the cards that the player owns.
            const std::vector levels(instance.tricks.size(), instance.definition.cardLevel);
            least = ScoreRecordedRun(them.Surroundings().data, {instance.tricks, levels}, instance.grades) + 1;
        });
        return least;
    }

    /// The best that a match of the entry's tournament can score.
    static int Best(const TestClient& player, const protocol::PlayerTournament& entry) {
        int best = 0;
        player.Arrange([&](Player& them) {
            const Instance instance = FindInstance(them.Surroundings(), entry.tournament_instance_id).value();
            const std::vector levels(instance.tricks.size(), instance.definition.cardLevel);
            // A live match is bounded by the tournament's own tricks and levels, and any other by
            // the player's deck as it stands now. Work the bound out again if the deck changes.
            best = instance.definition.isLive ? HighestScore(them.Surroundings().data, {instance.tricks, levels})
                                              : HighestMatchScore(them);
        });
        return best;
    }

    static Json Claim(const TestClient& player, const protocol::PlayerTournament& entry) {
        return player.Call("ClaimTournamentReward", Json::Object({{"player_tournament_id", entry._id.oid}}).Dump());
    }

    // Sends neither a start nor a count, so this shows what the server lists by default.
    std::vector<protocol::PlayerTournament> Table(const protocol::PlayerTournament& entry) {
        const Json argument = Json::Object({{"tournament_instance_id", entry.tournament_instance_id}});
        return FromJson<std::vector<protocol::PlayerTournament>>(me.Call("GetTournamentPlayers", argument.Dump()));
    }

    /// The players' ids on a page of the table.
    std::vector<std::string> Page(const protocol::PlayerTournament& entry, int start, int count) {
        const Json argument = Json::Object(
            {{"tournament_instance_id", entry.tournament_instance_id}, {"start", start}, {"count", count}});
        std::vector<std::string> ids;
        for (const auto& listed :
             FromJson<std::vector<protocol::PlayerTournament>>(me.Call("GetTournamentPlayers", argument.Dump()))) {
            ids.push_back(listed.player_id);
            // The own row may follow the rows asked for, so its position is kept apart from the
            // list of ids.
            if (listed.player_id == me.login.playerId) ownPosition = listed.position;
        }
        return ids;
    }

    // Set by Page when the reply holds the fixture's player, and otherwise left at its earlier
    // value. Read it right after the call that it belongs to.
    int ownPosition = -1;

    std::vector<protocol::LiveTournament> Live() {
        return FromJson<std::vector<protocol::LiveTournament>>(me.Call("GetPlayerTournamentInstances"));
    }

    /// What the content says that a tournament costs and pays.
    [[nodiscard]] protocol::TournamentTerms Terms(std::string_view tournament) const {
        return FindTournament(data, tournament).value().terms;
    }

    static void ChangeProfile(const TestClient& client, int level, float reputation) {
        client.Arrange([&](Player& player) {
            // The profile is read whole, changed in two fields and written back, so the rest of it
            // survives.
            protocol::ProfileRecord profile = player.Profile();
            profile.level = level;
            profile.reputation = reputation;
            player.SetProfile(profile);
        });
    }
};

TEST_F(Tournaments, LiveOnesRollOverAndCanBePlayedYearsLater) {
    const std::string first = Live().front()._id.oid;
    EXPECT_EQ(Live().front()._id.oid, first);

    SkipHours(24 * 365 * 4);
    // A login ticket lasts a week, so a fresh client is needed after the four years.
    me = TestClient{service, "a later player"};
    EXPECT_NE(Live().front()._id.oid, first);
    for (const protocol::LiveTournament& tournament : Live()) {
        EXPECT_FALSE(tournament.IsFinished());
        EXPECT_GT(tournament.end_date, WallClock::UtcNow());
        EXPECT_GT(tournament.player_count, 0);
        std::size_t movements = 0;
        for (const int trick : tournament.trick_to_play) movements += data.FindTrick(trick)->movementCount;
        // Checked before the comparison below, as no movements and no mementos would agree too.
        // Tricks of 3 and 4 movements, for example, need 7 mementos in all.
        EXPECT_GT(movements, 0u);
        EXPECT_EQ(tournament.trick_mementos.size(), movements);
    }
}

/// A ticket tournament is played with the player's own deck, so its scores come no sooner after each other than a
/// match of the deck can end, over every entry that they hold.
TEST_F(Tournaments, ScoresAcrossEntriesComeNoSoonerThanAMatchOfTheDeck) {
    me.Arrange([](Player& player) { player.Earn("SC", 100'000); });
    const protocol::PlayerTournament masters = Enter(me, "masters"), derby = Enter(me, "derby");
    // A score of 1 is low enough that only the pace can be the reason for a refusal.
    const auto scores = [&](const protocol::PlayerTournament& entry) { return Score(me, entry, 1) == "ok"; };
    // The first entry's five plays come at once, as many as the pace lets through.
    for (int play = 0; play < data.Tuned().matchBurst; ++play) EXPECT_TRUE(scores(masters));
    EXPECT_FALSE(scores(derby)) << "another entry's score, sooner than a match of the deck";
    // Stops one millisecond short of the shortest match of the deck, so that the next millisecond
    // decides. The attempt refused in between must not start the wait again.
    WallClock::Advance(TimeSpan::FromMilliseconds(data.ShortestMatchMilliseconds(me.Profile().deck.at(0)) - 1));
    EXPECT_FALSE(scores(derby));
    WallClock::Advance(TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(scores(derby));
}

TEST_F(Tournaments, ALiveEntryIsPaidAgainAfterADefeatButNotAfterAScore) {
    const int coins = me.Coins(), price = Terms("rookie").sc_ticket_price;
    const auto entry = Enter(me, "rookie");
    ChangeProfile(me, 1, 5000);
    // Joining without having scored gives back the same entry and takes the price a second time.
    // For a price of 100 the two joins cost 200.
    EXPECT_EQ(Enter(me, "rookie")._id, entry._id);
    EXPECT_EQ(me.Coins(), coins - 2 * price);

    Score(me, entry, Best(me, entry));
    // Once a score is posted, the join still answers with status 0 but takes no more coins.
    EXPECT_EQ(Join(me, "rookie")["Status"], 0);
    EXPECT_EQ(me.Coins(), coins - 2 * price);
}

TEST_F(Tournaments, TheRepeatsOfAnEntryByItsKeyArePaidOnceAndAnsweredAlike) {
    const int coins = me.Coins(), price = Terms("rookie").sc_ticket_price;
    const auto join = [&](const char* key) {
        return me.Call("TournamentSubscription",
                       Json::Object({{"tournament_id", "rookie"}, {"chargeKey", key}}).Dump());
    };
    const Json first = join("first entry");
    // The 51 calls with one key cost one price, and each repeat gets the first reply in full.
    for (int repeat = 0; repeat < 50; ++repeat) EXPECT_EQ(join("first entry"), first);
    EXPECT_EQ(me.Coins(), coins - price);
    // A new key is a new charge, even though the entry is the same. Only the entry is compared,
    // because the player has paid again since the first reply.
    EXPECT_EQ(join("after a defeat")["PlayerTournament"], first["PlayerTournament"]) << "the same entry, paid again";
    EXPECT_EQ(me.Coins(), coins - 2 * price);
}

TEST_F(Tournaments, PlayersAndRivalsAreRankedAndPaidByPlace) {
    const TestClient other{service, "other"};
    const auto mine = Enter(me, "rookie"), theirs = Enter(other, "rookie");
    // One point below the best possible score against the best itself settles the order of the two
    // players.
    Score(me, mine, Best(me, mine) - 1);
    Score(other, theirs, Best(other, theirs));
    const std::size_t early = Table(mine).size();
    // While the tournament runs, positions count from 0. After the end they count from 1, which is
    // why the second row below has position 2.
    EXPECT_EQ(Table(mine).front().position, 0);

    SkipHours(24);
    const auto table = Table(mine);
    // Rivals who post during the day add rows to the table.
    ASSERT_GT(table.size(), early);
    EXPECT_EQ(table[0].player_id, other.login.playerId);
    EXPECT_EQ(table[1].position, 2);
    // The finished tournament stays in the list while its reward is unclaimed. After the claim,
    // the last one listed is running again.
    EXPECT_TRUE(Live().back().IsFinished());

    // Second place; a live tournament pays everybody as at the first level.
    const protocol::TournamentTerms rookie = Terms("rookie");
    const int coins = me.Coins(), gems = me.Gems(), xp = me.Profile().xp;
    // Index 1 is the second place. No level enters the sum: a multiplier of 1.5 and a reward of
    // 101 would give 151.5, rounded to 152.
    const auto paid = static_cast<int>(std::lround(rookie.sc_mult_per_level * rookie.sc_rewards.at(1)));
    const auto reward = FromJson<protocol::Paid<protocol::TournamentRewardModel>>(Claim(me, mine));
    EXPECT_EQ(reward.coins, paid);
    // The coins of the place and those of the bag are reported apart, but both reach the balance.
    EXPECT_EQ(me.Coins(), coins + paid + reward.bag.value().coins);
    EXPECT_EQ(me.Gems(), gems + rookie.hc_rewards.at(1) + reward.bag->gem);
    EXPECT_GT(reward.xp, 0);
    EXPECT_EQ(me.Profile().xp, xp + reward.xp);
    EXPECT_FALSE(reward.bag->trainingType.empty());
    // The game shows where the claim leaves the player, the place's experience in it, in place of adding it.
    EXPECT_EQ(reward.VirtualCurrency.at("SC"), me.Coins());
    EXPECT_EQ(reward.VirtualCurrency.at("HC"), me.Gems());
    EXPECT_EQ(reward.Progress.xp, me.Profile().xp);
    EXPECT_EQ(reward.Progress.level, me.Profile().level);
    EXPECT_FALSE(Live().back().IsFinished());
}

TEST_F(Tournaments, TheTableComesInPagesAndThePlayerFindsTheirOwnPlaceAfterAPageWithoutIt) {
    const TestClient other{service, "other"};
    const auto mine = Enter(me, "rookie"), theirs = Enter(other, "rookie");
    // The lowest score that the tournament takes puts the player far down the table, and the six
    // hours below give rivals time to post.
    Score(me, mine, Least(me, mine));
    Score(other, theirs, Best(other, theirs));
    SkipHours(6);
    const std::vector<std::string> whole = Page(mine, 0, 100);
    const auto place = std::ranges::find(whole, me.login.playerId) - whole.begin();
    // The player must stand below index 2, or the pages of indexes 0 to 1 and 1 to 2 would already
    // hold them and the extra row would not be tested.
    ASSERT_GT(place, 2);

    using testing::ElementsAre;
    EXPECT_THAT(Page(mine, 0, 2), ElementsAre(whole[0], whole[1], me.login.playerId));
    EXPECT_EQ(ownPosition, place);
    EXPECT_THAT(Page(mine, 1, 2), ElementsAre(whole[1], whole[2], me.login.playerId));
    // A page that holds the player does not list them a second time.
    EXPECT_THAT(Page(mine, place, 1), ElementsAre(me.login.playerId));
    // A start beyond the end gives no rows of its own, only the player's.
    EXPECT_THAT(Page(mine, 1000, 10), ElementsAre(me.login.playerId));
    EXPECT_EQ(me.Status("GetTournamentPlayers", R"({"tournament_instance_id": "x", "count": 101})"), 400);
}

/// Gives the entrants these scores, straight into their entries. A score of -N is the Nth rival's, counted from 1 among
/// those who have posted.
void GiveScores(const TestClient& anyone, const std::vector<protocol::PlayerTournament>& entries,
                const std::vector<std::vector<int>>& scores) {
    anyone.Arrange([&](Player& player) {
        const Context& context = player.Surroundings();
        // The first entry decides the instance, so the list must not be empty and all entries must
        // belong to the same one.
        const Instance instance = FindInstance(context, entries.front().tournament_instance_id).value();
        std::vector<int> rivals;
        for (const RivalEntry& rival : instance.rivals) {
            if (rival.postedAt <= context.now) rivals.push_back(rival.score);
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry entry = FindOwnEntry(Player::Find(context, entries[i].player_id).value(), entries[i]._id.oid).value();
            entry.record.scores.clear();
            // A score of -3 reads index 2 of the posted rivals, in the instance's own order. If
            // fewer than three have posted, at() throws, so the clock has to be moved on first.
            for (const int score : scores[i]) entry.record.scores.push_back(score < 0 ? rivals.at(-score - 1) : score);
            // Saving the record directly passes by AddPlayerTournamentScore, so neither its pace
            // nor its limits apply and a score of 1,000,000 can stand.
            SaveEntry(context, entry);
        }
    });
}

/// Every page of the table, from any place, is that part of the whole table, and each entrant's own place is where
/// the whole table has them.
void ExpectPagesOfTheWhole(const TestClient& anyone, const std::vector<protocol::PlayerTournament>& entries) {
    anyone.Arrange([&](Player& player) {
        const Context& context = player.Surroundings();
        const Instance instance = FindInstance(context, entries.front().tournament_instance_id).value();
        const std::vector<protocol::PlayerTournament> whole = Standings(context, instance);
        const auto size = std::ssize(whole);
        // With 3 rows, start 0 is tried with counts 1 to 4 and start 3 with count 1, which is an
        // empty page. The number of pages grows with the square of the table's size.
        for (std::int64_t start = 0; start <= size + 1; ++start) {
            for (std::int64_t count = 1; count <= size + 1 - start; ++count) {
                // Both ends are held to the table's size, so a page that runs over the end is cut
                // short and no iterator passes the end.
                const std::vector slice(whole.begin() + std::min(start, size),
                                        whole.begin() + std::min(start + count, size));
                // A failed assertion leaves only this lambda: the own places below go unchecked,
                // but the calling test carries on.
                ASSERT_EQ(ToJson(StandingsPage(context, instance, start, count)), ToJson(slice))
                    << start << ", " << count;
            }
        }
        for (const protocol::PlayerTournament& entry : entries) {
            // The own place is found without building a page, so both the place and the record,
            // position included, are held against the whole table.
            const std::optional<PlacedEntry> own =
                FindPlacedEntry(Player::Find(context, entry.player_id).value(), instance);
            ASSERT_TRUE(own);
            const auto place = std::ranges::find(whole, entry.player_id, &protocol::PlayerTournament::player_id);
            EXPECT_EQ(own->place, place - whole.begin());
            EXPECT_EQ(ToJson(own->record), ToJson(*place));
        }
    });
}

TEST_F(Tournaments, EachPageOfTheTableAndEachOwnPlaceAgreeWithTheWholeTable) {
    // A deque leaves its elements where they are as it grows at the end, so the clients are not
    // moved as more are added.
    std::deque<TestClient> players;
    std::vector<protocol::PlayerTournament> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(Enter(players.emplace_back(service, Format("entrant {}", i)), "rookie"));
    // Rivals must have posted before scores are given, since the list below refers to the first
    // three of them.
    SkipHours(6);
    // Ties among entrants, with rivals and with nobody, scores between and above the rivals', and none at all, so that
    // each rule of the order has its say.
    GiveScores(me, entries, {{}, {-1}, {-1}, {-2, 1}, {5}, {5}, {}, {-3}, {1'000'000}, {2}});
    ExpectPagesOfTheWhole(me, entries);
    // Thirty hours after the entries the tournament is over, so the same comparison now covers the
    // final table, with later rivals and positions counted from 1.
    SkipHours(24);
    ExpectPagesOfTheWhole(me, entries);
}

TEST_F(Tournaments, ATicketGrowsWithTheLevelAndAPodiumEarnsATrophy) {
    constexpr int Level = 3;
    ChangeProfile(me, Level, 0);
    const protocol::TournamentTerms sprint = Terms("sprint");
    for (int day = 1; day <= 2; ++day) {
        const int coins = me.Coins();
        const auto entry = Enter(me, "sprint");
        // At level 3 the ticket costs three times its listed price, and the first prize below is
        // multiplied by the level too.
        EXPECT_EQ(me.Coins(), coins - Level * sprint.sc_ticket_price);
        Score(me, entry, Best(me, entry));
        // A poor second run must not cost the player the first place that the best one earned.
        Score(me, entry, 1);
        SkipHours(24);
        EXPECT_EQ(Claim(me, entry)["coins"], std::lround(Level * sprint.sc_mult_per_level * sprint.sc_rewards.at(0)));
    }
    // Two wins on two days make one trophy with a count of 2, not two trophies.
    EXPECT_EQ(me.UserData("trophies"), Json::Parse(R"([{"tournament_id": "sprint", "position": 1, "count": 2}])"));
}

TEST_F(Tournaments, AFullTicketInstanceOpensAnother) {
    const auto first = Enter(me, "sprint");
    for (const char* name : {"second", "third"}) {
        // The second and third players join the first one's instance, and those three fill it. The
        // fourth is sent to a new one.
        EXPECT_EQ(Enter(TestClient{service, name}, "sprint").tournament_instance_id, first.tournament_instance_id);
    }
    const TestClient late{service, "late"};
    // Having entered nothing, the late player is shown no instance, although one exists.
    EXPECT_EQ(late.Call("GetTournamentInstances").Size(), 0u);
    EXPECT_NE(Enter(late, "sprint").tournament_instance_id, first.tournament_instance_id);
}

TEST_F(Tournaments, OldEntriesLeaveTheListsUnlessTheyAreOwedAReward) {
    const auto sprint = Enter(me, "sprint");
    Score(me, sprint, Best(me, sprint));
    // A score of 0 earns no reward, so nothing keeps this entry in the list once it is old.
    Score(me, Enter(me, "derby"), 0);
    SkipHours(24);
    // One day on, both entries are listed. After five more days only the one with an unclaimed
    // reward is left.
    EXPECT_EQ(me.Call("GetTournamentInstances").Size(), 2u);
    SkipHours(24 * 5);
    const Json entries = me.Call("GetPlayerTournaments");
    ASSERT_EQ(entries.Size(), 1u);
    EXPECT_EQ(entries[0]["tournament_id"], "sprint");
}

TEST_F(Tournaments, RefusalsChangeNothing) {
    const TestClient other{service, "other"};
    const auto live = Enter(me, "rookie"), ticket = Enter(me, "sprint"), last = Enter(me, "derby");
    // The sprint entry is scored twice because it has two runs, and the third score below must
    // find none left.
    for (const auto& entry : {live, ticket, ticket}) Score(me, entry, Best(me, entry));
    Score(me, last, 0);
    // The other player's coins are spent after their login, so their joins below fail for want of
    // money.
    other.Arrange([](Player& player) { EXPECT_TRUE(player.TrySpend("SC", player.Balance("SC"))); });

    // Taken after all the preparation, so that only the refused calls lie between it and the
    // comparison.
    std::string before = Snapshot();
    EXPECT_EQ(Join(other, "rookie")["Status"], 3);
    EXPECT_EQ(Join(me, "legend")["Status"], 2);
    EXPECT_TRUE(Join(other, "sprint").IsNull()) << "no money";
    EXPECT_TRUE(Join(me, "sprint").IsNull()) << "already in";
    EXPECT_TRUE(Score(other, last, 5).IsNull()) << "another's entry";
    EXPECT_TRUE(Score(me, ticket, 5).IsNull()) << "no run left";
    EXPECT_TRUE(Claim(me, live).IsNull()) << "still running";
    EXPECT_EQ(Snapshot(), before);

    SkipHours(24);
    // Tried before the owner claims, so the refusal comes from whose entry it is and not from a
    // reward already paid.
    EXPECT_TRUE(Claim(other, live).IsNull()) << "another's reward";
    EXPECT_FALSE(Claim(me, live).IsNull());
    EXPECT_FALSE(Claim(me, ticket).IsNull());
    // The list is read before the new snapshot, so that nothing this call may store is laid to the
    // refusals below.
    me.Call("GetPlayerTournaments");
    before = Snapshot();
    EXPECT_TRUE(Score(me, last, Best(me, last)).IsNull()) << "after the end";
    // The first two have been paid just above, and the last has only its score of 0.
    for (const auto& entry : {live, ticket, last}) EXPECT_TRUE(Claim(me, entry).IsNull()) << entry.tournament_id;
    EXPECT_EQ(Snapshot(), before);
}

} // namespace

} // namespace nd::service
