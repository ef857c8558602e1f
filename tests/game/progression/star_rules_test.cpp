/*
 * These tests check the rules behind the stars without tapping through screens: rival scores, the
 * random draw of stars, offline bags, duplicate upgrades and timed trials. They call the progress,
 * randomizer and trial classes directly, then read results from GameSettings, the profile and the
 * saved preferences. That state is static, so each test starts the game first and sets what it
 * depends on. Time moves by WallClock::Advance, and answers from the service are awaited with
 * Settle.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/random.h"
#include "game/modes/challenges/challenge.h"
#include "game/progression/stars/star_names.h"
#include "game/progression/stars/stars_randomize_controller.h"
#include "game/progression/stars/trial_star_manager.h"
#include "game/tricks/data/movement_data.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "stars_fixture.h"

namespace QovGameLogic {
namespace {

using StarRulesTest = StarsFixture;
using enum ActorList;

TEST_F(StarRulesTest, AStarsScoreWeighsEachTouchByItsGrade) {
    Start();
    // Reads one entry per touch of the trick, in play order, straight from the loaded trick data,
    // so the expected scores follow the data instead of fixed numbers. A level beyond a touch's
    // list throws from at().
    const auto pointsOf = [](int trickId, int level) {
        std::vector<int> points;
        const TrickPtr trick = TrickData::LoadOnDemandTrickList({trickId}).at(0);
        for (const MovementPtr& movement : trick->movementList)
            points.push_back(movement->rewardPointList.at(level).points);
        return points;
    };
    const auto score = [](int trickId, const std::vector<int>& grades) {
        return Progress::GenerateChallengeObject(CardOf(Hulmar), {trickId}, grades)->challenger.score;
    };

    // Trick 46 is in the deck, and so counts at level 0.
    const std::vector<int> p = pointsOf(46, 0);
    ASSERT_EQ(p.size(), 3u);
    // Grades 1, 2 and 3 weigh a touch three times, twice and once.
    EXPECT_EQ(score(46, {1, 2, 3}), 3 * p[0] + 2 * p[1] + p[2]);
    // Grades outside 1 to 3 weigh 2: here both the 0 and the 4 double their touch, while the 1
    // still triples its own.
    EXPECT_EQ(score(46, {0, 4, 1}), 2 * p[0] + 2 * p[1] + 3 * p[2]);
    EXPECT_EQ(score(46, {3, 1}), p[0] + 3 * p[1] + 3 * p[2]) << "the last grade repeats";
    // With no grades there is no last one to repeat, and each touch counts once.
    EXPECT_EQ(score(46, {}), p[0] + p[1] + p[2]);

    // Each pair is the card's level and the entry its points must come from. Level 4 reads entry
    // 4, while level 99 is held at entry 10. The single grade 3 repeats over the three touches, so
    // each weighs 1 and the score is the plain sum.
    for (const auto& [level, entry] : {std::pair{4, 4}, std::pair{99, 10}}) {
        GameSettings::GetCardModel(50)->level = level;
        const std::vector<int> spare = pointsOf(50, entry);
        EXPECT_EQ(score(50, {3}), spare[0] + spare[1] + spare[2]) << level;
    }
}

TEST_F(StarRulesTest, ADrawAfterARestartNeverGivesTheStarOnShow) {
    Start();
    GameSettings::user->RandomizedActor = Odrin;
    // One draw could miss Odrin by luck. If the pick among the three stars were even and Odrin
    // were not held back, 15 seeds would miss him only about once in 440 runs.
    for (std::uint64_t seed = 1; seed <= 15; ++seed) {
        Random::Shared().Reseed(seed);
        // A new run: the band remembers no earlier draw.
        auto& randomizer = Node::Create("Randomizer").Add<StarsRandomizeController>();
        // Level 10 falls within this one band, and two other stars remain to choose from, so
        // leaving Odrin out still leaves a draw.
        randomizer.m_randomizeGroups = {std::make_shared<RandomizeStarsGroup>(
            RandomizeStarsGroup{.MaxLevel = 50, .StarGroups = {{{Ivano, Odrin, Hulmar}}}})};
        EXPECT_NE(randomizer.Randomize(10), Odrin) << "seed " << seed;
        // Each seed gets a randomizer of its own; reusing one would let its memory of earlier
        // draws hide what the saved RandomizedActor does.
        randomizer.node().Destroy();
    }
}

TEST_F(StarRulesTest, ALevelUpRivalIsTheStarThatTheOfferNamesNotItsTrick) {
    Start();
    LocalizationManager::ChangeLanguage("pt-BR");
    const CardPtr star = CardOf(Hulmar);
    const std::string name = Progress::GenerateChallengeObject(star, {46}, {})->challenger.name;
    EXPECT_EQ(name, DisplayNameOf(ActorList::Hulmar));
    // The star's card also carries a trick with a localized name, so this fails if the rival is
    // ever labelled with the trick instead.
    EXPECT_NE(name, Localized(Format("Trick_{0}", star->trick->id)));
}

TEST_F(StarRulesTest, ADrawComesFromTheLevelsBandAndNeverRepeats) {
    Start();
    const auto band = [](int maxLevel, std::vector<ActorList> stars) {
        return std::make_shared<RandomizeStarsGroup>(
            RandomizeStarsGroup{.MaxLevel = maxLevel, .StarGroups = {{std::move(stars)}}});
    };
    auto& randomizer = Node::Create("Randomizer").Add<StarsRandomizeController>();
    // The bands are listed out of order on purpose. Level 5 must find the band up to 5, and level
    // 6 the band up to 10, although the band up to 20 stands first and would admit both.
    randomizer.m_randomizeGroups = {band(20, {Ivano, Odrin}), band(5, {Hulmar}), band(10, {Dravik})};
    randomizer.Wake();

    EXPECT_EQ(randomizer.Randomize(5), Hulmar);
    // Hulmar is the only star of this band and was just drawn, so the answer is Default rather
    // than a repeat.
    EXPECT_EQ(randomizer.Randomize(5), Default);
    EXPECT_EQ(randomizer.Randomize(6), Dravik);
    for (int round = 0; round < 10; ++round) {
        // Level 30 lies above every band and still draws from the highest one, up to 20. Both
        // calls therefore share a band of two stars, and each pair must hold both of them, in
        // either order.
        const std::vector<ActorList> draws{randomizer.Randomize(12), randomizer.Randomize(30)};
        EXPECT_THAT(draws, testing::UnorderedElementsAre(Ivano, Odrin));
    }
}

TEST_F(StarRulesTest, EveryStarCanBeDrawnAndEveryLevelHasARun) {
    Start();
    std::set<ActorList> drawable;
    for (const auto& band : RandomizeStarsGroup::Packaged()) {
        const std::vector<ActorList> stars = band->GetAllActors();
        // A band of one star would answer Default on its second draw, since a draw does not repeat
        // the star before it.
        EXPECT_GE(stars.size(), 2u);
        drawable.insert(stars.begin(), stars.end());
    }
    std::set<ActorList> withCards;
    for (const CardPtr& card : Progress::GetActorCardsList()) withCards.insert(card->trick->actor);
    // The tutorial's actor has a card but belongs to no band, so it is taken out before the two
    // sets are compared. The comparison works both ways: a star without a band fails, and so does
    // a band naming a star without a card.
    withCards.erase(Tutorial);
    EXPECT_EQ(drawable, withCards);
    EXPECT_EQ(GameSettings::Config("playerLevelUpChallenge").Size(), GameSettings::Config("playerProgression").Size());
}

TEST_F(StarRulesTest, AnOfflineBagHoldsEpicCardsOnlyFromLevelFour) {
    Start("offline");
    // Gives the largest number of cards of one kind found in a single bag out of 20. Bags are
    // random, so an expected count needs at least one bag to reach it and none to exceed it.
    const auto mostOf = [](protocol::LootBoxItens kind, int level) {
        User().SetLevel(level);
        std::ptrdiff_t most = 0;
        for (int bag = 0; bag < 20; ++bag)
            most = std::max(most, std::ranges::count(Progress::GetOfflineRolls(), kind, &protocol::RewardRoll::type));
        return most;
    };
    EXPECT_EQ(mostOf(protocol::LootBoxItens::CommonTrick, 3), 4);
    EXPECT_EQ(mostOf(protocol::LootBoxItens::RareTrick, 3), 2);
    EXPECT_EQ(mostOf(protocol::LootBoxItens::EpicTrick, 3), 0);
    EXPECT_EQ(mostOf(protocol::LootBoxItens::EpicTrick, 4), 1);
}

TEST_F(StarRulesTest, ADuplicateStarRisesOnlyWhenTheServiceAgrees) {
    Start();
    Call("ReleaseAllCards");
    const CardPtr card = GameSettings::UnlockCardToPlayer(CardOf(Hulmar)->itemID);
    // The first pass rises to level 2 and the second is refused, so both passes expect the same
    // level.
    for (int reward = 0; reward < 2; ++reward) {
        // The coins suffice for the first alone.
        Progress::UpgradeDuplicateStar(card);
        // Checked before Settle, while the answer may still be pending: the upgrade leaves no card
        // waiting in cardToLevelUp.
        EXPECT_EQ(Progress::cardToLevelUp, nullptr);
        Settle();
        EXPECT_EQ(card->level, 2);
        EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    }
}

// As the service would: a rise that the coins do not pay for is refused, and the star stops at its top level.
TEST_F(StarRulesTest, OfflineADuplicateStarRisesOnlyWhileTheCoinsPayAndStopsAtItsTopLevel) {
    Start("offline");
    const CardPtr card = GameSettings::UnlockCardToPlayer(CardOf(Hulmar)->itemID);
    const int unlocked = card->level;
    // One coin short of the price is the nearest balance that must still be refused.
    GameSettings::coins = card->cost() - 1;
    Progress::UpgradeDuplicateStar(card);
    EXPECT_EQ(card->level, unlocked);
    EXPECT_EQ(GameSettings::coins, card->cost() - 1);

    GameSettings::coins = 1'000'000;
    int paid = 0;
    // Fifteen tries go past the top level, so the last ones must neither raise the star nor take
    // coins.
    for (int reward = 0; reward < 15; ++reward) {
        // The price is added up before the upgrade, because cost() depends on the level that the
        // upgrade changes. At the top level nothing is due.
        if (!card->MaxLevel()) paid += card->cost();
        Progress::UpgradeDuplicateStar(card);
    }
    EXPECT_EQ(card->level, 10);
    EXPECT_EQ(GameSettings::coins, 1'000'000 - paid);
}

TEST_F(StarRulesTest, ATrialIsPlayedThenBlockedThenForgotten) {
    using Status = TrialStarManager::StarStatus;
    Launch();
    // The callback gets the star's status and the time left in it, which is compared exactly; that
    // works because the test moves the clock itself.
    const auto expect = [](Status status, double minutesLeft) {
        TrialStarManager::IsStarIsLocked(Ivano, [&](Status actual, const auto& info) {
            EXPECT_EQ(actual, status);
            EXPECT_EQ(info.Diff, TimeSpan::FromMinutes(minutesLeft));
        });
    };
    // Text that does not parse counts as no trial at all.
    platform::Preferences::SetString(TrialStarManager::PATH, "[{damaged");
    expect(Status::WatchAds, 0);

    TrialStarManager::AddStar(Ivano);
    TrialStarManager::Initialize();
    expect(Status::CanPlay, 30);
    WallClock::Advance(TimeSpan::FromMinutes(30));
    // The last instant still belongs to the trial: at exactly 30 minutes it can be played with 0
    // left.
    expect(Status::CanPlay, 0);
    WallClock::Advance(TimeSpan::FromMinutes(1));
    // The block ends 12 hours after the trial began: 720 minutes less the 31 gone leaves 689,
    // which is 11 hours 29 minutes.
    expect(Status::Blocked, 11 * 60 + 29);
    WallClock::Advance(TimeSpan::FromMinutes(11 * 60 + 30));
    // Now 721 minutes have passed, one beyond the end, hence -1. This query also drops the entry,
    // so the list is empty afterwards.
    expect(Status::WatchAds, -1);
    EXPECT_TRUE(TrialStarManager::GetTrialStars().empty());
}

TEST_F(StarRulesTest, ATrialSavedEarlierIsReadWithoutTheRosterOpening) {
    Launch();
    const DateTime now = WallClock::LocalNow();
    // The first time ends the play and the second ends the block. With 20 minutes of play left,
    // the status must be CanPlay and the time left must count to the first.
    const std::vector<TrialStarData> saved{{Ivano, now + TimeSpan::FromMinutes(20), now + TimeSpan::FromHours(12)}};
    platform::Preferences::SetString(TrialStarManager::PATH, ToJson(saved).Dump());
    TrialStarManager::IsStarIsLocked(Ivano, [](auto status, const auto& info) {
        EXPECT_EQ(status, TrialStarManager::StarStatus::CanPlay);
        EXPECT_EQ(info.Diff, TimeSpan::FromMinutes(20));
    });
}

} // namespace
} // namespace QovGameLogic
