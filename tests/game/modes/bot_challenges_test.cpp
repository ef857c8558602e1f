/*
 * Checks the packaged bot challenges, from their files through the loader that draws them to the
 * matches played against them. A bot is read by level and number, launched straight into a match
 * and judged by comparing the player's score with the bot's fixed one. The measurements first
 * raise the user's own cards to a level that suits the one being played. Two of them only print
 * and are disabled, while a third holds the win rates between bounds.
 */
#include "challenge_test.h"
#include "engine/paint/sprite.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/modes/challenges/name_randomizer.h"
#include "game/modes/challenges/new_challegens_creation.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

using BotsTest = ChallengeTest;
using protocol::BotChallenges;

TEST_F(BotsTest, EveryPackagedBotCanBePlayed) {
    std::set<std::string> names, arenas;
    for (int level = 1; level <= BotChallenges::HOW_MANY_LEVELS; ++level) {
        for (int number = 0; number < BotChallenges::CHALLENGES_PER_LEVEL; ++number) {
            SCOPED_TRACE(BotChallenges::Path(level, number));
            const Challenge bot = Bot(level, number);
            const TrickList tricks = TrickData::LoadOnDemandTrickList(bot.tricklist);
            const auto count = [&](TrickType type) { return std::ranges::count(tricks, type, &TrickData::type); };
            // Level 1 brings four juggles and nothing else; level 2 brings four juggles and a
            // star; from level 3 on only the five tricks with their one star are fixed.
            ASSERT_EQ(tricks.size(), level == 1 ? 4u : 5u);
            ASSERT_EQ(count(TrickType::Star), level == 1 ? 0 : 1);
            ASSERT_TRUE(level > 2 || count(TrickType::Juggle) == 4);
            // Mementos go by movement, not by trick, so a trick that gains or loses a movement
            // needs the lists of its bots changed too.
            ASSERT_EQ(std::ssize(bot.challenger.mementos), CountMovements(tricks));
            ASSERT_EQ(bot.challenger.mementos.front(), static_cast<int>(BallHitRange::Good));
            ASSERT_GT(bot.challenger.score, 0);
            ASSERT_TRUE(CosmeticProfile{}.Import(bot.challenger.actor.customization));
            ASSERT_TRUE(Scenes::IsRegistered(bot.arena));
            arenas.insert(bot.arena);
            // A name already in the set makes insert report false, so no two bots share one, even
            // across levels.
            ASSERT_TRUE(names.insert(bot.challenger.name).second);
        }
    }
    EXPECT_TRUE(Sprites::Load(Bot(7, 3).challenger.avatar));
    // A thousand bots play in every place that the service's rivals play in, and in no other.
    const Json rivals = Package::ReadJson("service/rivals.json")["challenges"]["arenas"];
    EXPECT_EQ(arenas, FromJson<std::set<std::string>>(rivals));
}

TEST_F(BotsTest, TheLoaderAnswersLaterAndNeverWithFileZero) {
    std::set<std::string> texts;
    const auto keep = [&](const std::string& text) { texts.insert(text); };
    for (int draw = 0; draw < 300; ++draw) NewChallegensCreation::LoadChallenge(2, keep);
    // No answer may come inside the call itself: the set fills only once the driver lets time
    // pass.
    EXPECT_TRUE(texts.empty());
    driver.Wait(0.1f);
    // The set keeps each text once, so the draws must have met 19 different files. If the draws
    // are even, 300 of them miss a given file less than once in a million runs.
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
    // With a fixed seed the hundred draws are the same on each run, so neither look below can be
    // missed by chance.
    Random::Shared().Reseed(1);
    std::set<std::string> hair;
    for (int draw = 0; draw < 100; ++draw) {
        ASSERT_THAT(NameRandomizer::GetMeAName(), testing::MatchesRegex("Player [0-9]{6}"));
        const CosmeticProfile look{NameRandomizer::GenerateCustomization()};
        ASSERT_EQ(look.headCosmeticId, "NormalHead:R");
        hair.insert(look.genderCosmeticId + " " + look.hairCosmeticId);
    }
    // ElementsAre compares in order, which works because a std::set is sorted: Female comes before
    // Male.
    EXPECT_THAT(hair, testing::ElementsAre("Female Bun:V", "Male KenHair:K"));
    LocalizationManager::ChangeLanguage("pt-BR");
    EXPECT_THAT(NameRandomizer::GetMeAName(), testing::MatchesRegex("Jogador [0-9]{6}"));
    LocalizationManager::ChangeLanguage("en");
}

/// Every card is owned, at the level that is typical of the player's.
void GiveTypicalCards(int playerLevel) {
    Profile& user = *GameSettings::user;
    // The exchange empties the deactivated list as it hands its cards over, so a second call moves
    // nothing twice.
    for (const CardPtr& card : std::exchange(GameSettings::deactivatedTricks, {})) user.activatedTricks.push_back(card);
    for (const CardList* cards : {&user.deckStats, &user.activatedTricks}) {
        // Whole-number division: player levels 1 to 7 give cards of level 1, level 20 gives 3 and
        // level 50 gives 7.
        for (const CardPtr& card : *cards) card->level = 1 + playerLevel / 8;
    }
}

// Measurements for whoever tunes points, bots or stars, which print win rates and check nothing, so ctest leaves them
// out. Run them as `game_tests --gtest_also_run_disabled_tests --gtest_filter='*WinRate*'`.

TEST_F(BotsTest, DISABLED_WinRateAgainstTheStars) {
    constexpr int Tries = 10;
    for (const int level : {3, 10, 20, 30, 35, 40, 45, 50}) {
        GiveTypicalCards(level);
        // The table counts from 0, so level 3 is read at index 2.
        const Json run = GameSettings::Config("playerLevelUpChallenge")[level - 1];
        const Challenge star = *CharacterProgressManager::GenerateChallengeObject(
            TrickData::GetCardModel(ActorList::Dravik), FromJson<std::vector<int>>(run["Trick"]),
            FromJson<std::vector<int>>(run["Mementos"]));
        int wins = 0;
        for (int attempt = 0; attempt < Tries; ++attempt) {
            Launch(GameMode::ShowingChallenge, star);
            PlayOn({.skill = Skill::Human});
            // A win needs more points than the star has; a draw counts as a loss.
            wins += Match().scoreCountPlayer > star.challenger.score;
        }
        std::printf("level %d: won %d of %d\n", level, wins, Tries);
    }
}

class BotsMeasure : public BotsTest {
protected:
    // The two scores are sums over the matches played, so an average needs dividing by Bots.
    struct Tally {
        int wins = 0, own = 0, rival = 0;
    };

    /// An unsteady hand with cards typical of the level, against every bot of that level that can be drawn.
    Tally PlayAllBots(int level) {
        GiveTypicalCards(level);
        Tally tally;
        // Starts at 1 because the loader never draws file zero; Bots leaves that file out of its
        // count as well.
        for (int number = 1; number <= Bots; ++number) {
            const Challenge bot = Bot(level, number);
            // This field belongs to the user and not to the match, so it is put back to zero for
            // each bot.
            GameSettings::user->xpWon = 0;
            Launch(GameMode::ShowingChallenge, bot);
            PlayOn({.skill = Skill::Human});
            tally.wins += Match().scoreCountPlayer > bot.challenger.score;
            tally.own += Match().scoreCountPlayer;
            tally.rival += bot.challenger.score;
            Settle();
        }
        return tally;
    }

    static constexpr int Bots = BotChallenges::CHALLENGES_PER_LEVEL - 1;
};

TEST_F(BotsMeasure, FirstLevelBotsNearlyAlwaysLoseAndLaterOnesOftenWin) {
    // Multiplying keeps the nine-in-ten bound in whole numbers: with 19 bots, 18 wins pass (180
    // against 171) and 17 fail (170).
    EXPECT_GE(PlayAllBots(1).wins * 10, Bots * 9);
    const int laterWins = PlayAllBots(20).wins + PlayAllBots(50).wins;
    // Two levels are played, hence the doubling: with 19 bots each, 15 to 30 wins of 38 pass.
    EXPECT_GE(laterWins, Bots * 2 * 4 / 10);
    EXPECT_LE(laterWins, Bots * 2 * 8 / 10);
}

TEST_F(BotsMeasure, DISABLED_WinRateOfAnUnsteadyHand) {
    for (const int level : {1, 5, 10, 15, 20, 28, 35, 50}) {
        const Tally tally = PlayAllBots(level);
        std::printf("level %d: won %d of %d, %d against %d on average\n", level, tally.wins, Bots, tally.own / Bots,
                    tally.rival / Bots);
    }
}

} // namespace
} // namespace QovGameLogic
