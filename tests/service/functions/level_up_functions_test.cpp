/*
 * Plays the level-up and star-draw calls through a test client and compares replies, profile,
 * coins and gems with the service's own level data. Tests put the player at a chosen level and xp
 * with Stand, then either expect status 400 or read a successful reply through Win or Draw. The
 * order matters, because a win empties the bar and moves the player on, so a further win needs
 * another Stand. Where a claim must fail, a snapshot from before it shows that nothing moved.
 */
#include "protocol/level_up_result.h"
#include "protocol/star_draw.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

class LevelUpFunctionsTest : public ServiceTest {
protected:
    static constexpr int Star = 195;

    static std::string Against(int trickId) {
        return Json::Object({{"actorItemId", trickId}, {"trainingMode", "commonTraining"}, {"trainingType", "levelUp"}})
            .Dump();
    }
    // Reads the body as a result, so it suits claims that must succeed; refusals go through
    // me.Status instead.
    protocol::PlayerLevelUpResult Win(int trickId = Star) {
        return FromJson<protocol::PlayerLevelUpResult>(me.Call("PlayerLevelUp", Against(trickId)));
    }
    protocol::RandomizeResult Draw(const std::string& star) {
        return FromJson<protocol::RandomizeResult>(
            me.Call("PayActorRandomizeCost", R"({"randomizedActor": )" + star + "}"));
    }
    // Fills the bar to exactly what data.Level(level) asks for, less xpShort: 0 is a full bar, 1
    // leaves it one point short. The rest of the profile is kept.
    void Stand(int level, int xpShort = 0) {
        me.Arrange([&](Player& player) {
            protocol::ProfileRecord profile = player.Profile();
            profile.level = level;
            profile.xp = data.Level(level).xp - xpShort;
            player.SetProfile(profile);
        });
    }
};

TEST_F(LevelUpFunctionsTest, AFullBarBuysOneLevelWithItsStarAndBag) {
    Stand(3, 1);
    EXPECT_EQ(me.Status("PlayerLevelUp", Against(Star)), 400);
    Stand(3);
    EXPECT_EQ(me.Status("PlayerLevelUp", Against(46)), 400) << "an ordinary trick is no star";

    const int coins = me.Coins();
    const auto first = Win();
    EXPECT_FALSE(first.ActorResult.LevelUp);
    EXPECT_EQ(first.ActorResult.ActorNewLevel, 1);
    EXPECT_FALSE(first.BagResult.rolls.empty());
    EXPECT_EQ(me.Coins(), coins + first.BagResult.coins);
    EXPECT_EQ(me.Profile().level, 4);
    EXPECT_EQ(me.Profile().xp, 0);
    // Which the game shows as the level-up's window raises the level, in place of adding one itself.
    EXPECT_EQ(ToJson(first.Progress).Dump(),
              ToJson(protocol::Progress{.level = 4, .xp = 0, .reputation = me.Profile().reputation}).Dump());

    // The win left xp at 0, so the same claim sent again must be refused.
    const std::string before = Snapshot();
    EXPECT_EQ(me.Status("PlayerLevelUp", Against(Star)), 400);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(LevelUpFunctionsTest, OnlyAFullBarAndAStarThatTheLevelsChallengeIsAgainstWinAnything) {
    // Hulmar and Elsabri are the fixed stars of the first two levels; Dravik is last of all in the draw's order.
    constexpr int Hulmar = 195, Elsabri = 186, Dravik = 202;
    struct Claim {
        int level, xpShort, star;
    };
    // The first two claims name the right star but lack one xp; the next three have a full bar but
    // the wrong star for the level.
    for (const auto [level, xpShort, star] : {Claim{1, 1, Hulmar}, Claim{2, 1, Elsabri}, Claim{1, 0, Elsabri},
                                              Claim{2, 0, Dravik}, Claim{3, 0, Dravik}, Claim{3, 1, 0}}) {
        Stand(level, xpShort);
        const std::string before = Snapshot();
        EXPECT_EQ(me.Status("PlayerLevelUp", Against(star)), 400) << level << " " << xpShort << " " << star;
        EXPECT_EQ(Snapshot(), before);
    }
    for (const auto& [level, star] : {std::pair{1, Hulmar}, {2, Elsabri}, {3, Hulmar}, {4, 0}}) {
        Stand(level);
        EXPECT_EQ(Win(star).ActorResult.ActorId, star);
        EXPECT_EQ(me.Profile().level, level + 1);
    }
}

// Win 1 starts at TopLevel() and each later one a level higher, beyond the table. If top were 5,
// the star's levels would run 1, 2, 3, 4, 5, 5, with LevelUp false on the first win, which brings
// the card, and on the sixth.
TEST_F(LevelUpFunctionsTest, AStarStopsAtItsTopLevelWhileThePlayerGoesOnPastTheTable) {
    const int top = data.Tuned().topCardLevel;
    for (int win = 1; win <= top + 1; ++win) {
        Stand(data.TopLevel() - 1 + win);
        const auto star = Win().ActorResult;
        EXPECT_EQ(star.ActorNewLevel, std::min(win, top));
        EXPECT_EQ(star.LevelUp, win > 1 && win <= top);
        EXPECT_EQ(me.Profile().level, data.TopLevel() + win);
    }
}

TEST_F(LevelUpFunctionsTest, DrawsCostMoreEachTimeUntilTheLevelIsWon) {
    int gems = me.Gems();
    for (const int cost : {0, 2, 4, 6, 8, 10, 12}) {
        EXPECT_EQ(Draw("12").cost, cost);
        // The expected balance is carried along; the seven draws take 42 gems together.
        EXPECT_EQ(me.Gems(), gems -= cost);
    }
    // This refusal arrives as a readable reply with status Error, unlike the 400 for actor 15
    // below. It names Ivano, not the Hulmar that an accepted draw of 30 stores at the end.
    const auto refused = Draw("30");
    EXPECT_EQ(refused.status, protocol::RandomizeStatus::Error);
    EXPECT_EQ(refused.randomizedActor, protocol::ActorList::Ivano);
    EXPECT_EQ(me.Gems(), gems);
    EXPECT_EQ(me.Status("PayActorRandomizeCost", R"({"randomizedActor": 15})"), 400);

    Stand(1);
    Win(0);
    EXPECT_EQ(Draw("30").cost, 0);
    EXPECT_EQ(me.Profile().randomizedActor, "Hulmar");
}

} // namespace
} // namespace nd::service
