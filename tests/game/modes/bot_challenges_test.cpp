#include "challenge_test.h"
#include "engine/paint/sprite.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/modes/challenges/name_randomizer.h"
#include "game/modes/challenges/new_challegens_creation.h"

namespace QovGameLogic {
namespace {

using BotsTest = ChallengeTest;
using protocol::BotChallenges;

TEST_F(BotsTest, EveryPackagedBotCanBePlayed) {
    std::set<std::string> names;
    for (int level = 1; level <= BotChallenges::HOW_MANY_LEVELS; ++level) {
        for (int number = 0; number < BotChallenges::CHALLENGES_PER_LEVEL; ++number) {
            SCOPED_TRACE(BotChallenges::Path(level, number));
            const Challenge bot = Bot(level, number);
            const TrickList tricks = TrickData::LoadOnDemandTrickList(bot.tricklist);
            const auto count = [&](TrickType type) { return std::ranges::count(tricks, type, &TrickData::type); };
            ASSERT_EQ(tricks.size(), level == 1 ? 4u : 5u);
            ASSERT_EQ(count(TrickType::Star), level == 1 ? 0 : 1);
            ASSERT_TRUE(level > 2 || count(TrickType::Juggle) == 4);
            ASSERT_EQ(std::ssize(bot.challenger.mementos), CountMovements(tricks));
            ASSERT_EQ(bot.challenger.mementos.front(), static_cast<int>(BallHitRange::Good));
            ASSERT_GT(bot.challenger.score, 0);
            ASSERT_TRUE(CosmeticProfile{}.Import(bot.challenger.actor.customization));
            ASSERT_TRUE(Scenes::IsRegistered(bot.arena));
            ASSERT_TRUE(names.insert(bot.challenger.name).second);
        }
    }
    EXPECT_TRUE(Sprites::Load(Bot(7, 3).challenger.avatar));
}

TEST_F(BotsTest, TheLoaderAnswersLaterAndNeverWithFileZero) {
    std::set<std::string> texts;
    const auto keep = [&](const std::string& text) { texts.insert(text); };
    for (int draw = 0; draw < 300; ++draw) NewChallegensCreation::LoadChallenge(2, keep);
    EXPECT_TRUE(texts.empty());
    driver.Wait(0.1f);
    EXPECT_EQ(texts.size(), 19u);
    EXPECT_FALSE(texts.contains(*Package::ReadText(BotChallenges::Path(2, 0))));

    NewChallegensCreation::LoadChallenge(51, keep);
    driver.Wait(0.1f);
    EXPECT_TRUE(texts.contains(""));
}

TEST_F(BotsTest, TheDevelopersScreenLoadsItsInputsAndSwitchesTestingOn) {
    Open("NewChallegensCreation", LoadMode::Single);
    driver.Tap("Testar");
    EXPECT_TRUE(GameSettings::TestingChallenges);
}

TEST(NameRandomizerTest, GivesSixDigitsAndALookOfEitherGender) {
    Random::Shared().Reseed(1);
    std::set<std::string> hair;
    for (int draw = 0; draw < 100; ++draw) {
        ASSERT_THAT(NameRandomizer::GetMeAName(), testing::MatchesRegex("Player [0-9]{6}"));
        const CosmeticProfile look{NameRandomizer::GenerateCustomization()};
        ASSERT_EQ(look.headCosmeticId, "NormalHead:R");
        hair.insert(look.genderCosmeticId + " " + look.hairCosmeticId);
    }
    EXPECT_THAT(hair, testing::ElementsAre("Female Bun:V", "Male KenHair:K"));
}

/// A measurement for whoever tunes points or bots: run it with --gtest_also_run_disabled_tests.
TEST_F(BotsTest, DISABLED_WinRateOfAnUnsteadyHand) {
    Profile& user = *GameSettings::user;
    for (const CardPtr& card : std::exchange(GameSettings::deactivatedTricks, {})) user.activatedTricks.push_back(card);
    for (const int level : {1, 3, 5, 10, 20, 35, 50}) {
        for (const CardList* cards : {&user.deckStats, &user.activatedTricks}) {
            for (const CardPtr& card : *cards) card->level = 1 + level / 8;
        }
        int wins = 0, own = 0, rival = 0;
        for (int number = 1; number <= 10; ++number) {
            const Challenge bot = Bot(level, number);
            user.xpWon = 0;
            Launch(GameMode::ShowingChallenge, bot);
            PlayOn({.skill = Skill::Human});
            wins += Match().scoreCountPlayer > bot.challenger.score;
            own += Match().scoreCountPlayer;
            rival += bot.challenger.score;
            Settle();
        }
        std::printf("level %d: won %d of 10, %d against %d on average\n", level, wins, own / 10, rival / 10);
    }
}

} // namespace
} // namespace QovGameLogic
