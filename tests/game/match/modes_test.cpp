#include "base/package.h"
#include "driver/figure_faults.h"
#include "driver/screen_reader.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/app/transition/loading_controller.h"
#include "game/backend/network_manager.h"
#include "game/data/profile.h"
#include "game/kit/texts.h"
#include "game/match/combo/combo_badge.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/combo_ui_bar.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/controllers/tournament_game_controller.h"
#include "game/match/game_configs.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/progress/challenge_progression.h"
#include "game/match/progress/stars_progression.h"
#include "game/modes/challenges/challenge.h"
#include "game/modes/pre_match/loading_game_mode.h"
#include "game/modes/results/app_game_status.h"
#include "game/progression/champions/champion_manager.h"
#include "game/progression/stars/star_names.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "match_test.h"
#include "support/screen_shapes.h"

namespace QovGameLogic {
namespace {

class MatchModesTest : public MatchTest {
protected:
    static Challenge& HandOverChallenge(const std::vector<int>& tricks) {
        GameAppDirector::currentChallenge = std::make_shared<Challenge>();
        Challenge& challenge = *GameAppDirector::currentChallenge;
        challenge.tricklist = tricks;
        challenge.arena = "A place that this game lacks";
        challenge.challenger.name = "Rival";
        return challenge;
    }

    static void HandOverStage(const std::vector<int>& tricks) {
        ChampionManager::ChampionStage = std::make_shared<ChampionStage>();
        ChampionManager::ChampionStage->Actor = ActorList::Dravik;
        ChampionTrick& stage = *(ChampionManager::ChampionTrick = std::make_shared<ChampionTrick>());
        stage.TrickID = tricks;
        stage.perMovementPoints = 10;
        stage.oneStarPoints = 10;
        stage.twoStarPoints = 10 * MovementsOf(tricks);
        stage.threeStarPoints = stage.maxPoints = stage.twoStarPoints + 1;
        BaseGameController::scenarioToBeLoaded = "Marrowquay";
    }

    void Launch(GameMode mode) {
        GameAppDirector::currentModeToSet = mode;
        Scenes::Load("GameScene");
        AwaitMatch();
    }

    /// Lets a replay run to its end: whether each movement was a hit.
    std::vector<bool> WatchReplay() {
        std::vector<bool> hits;
        int misses = Match().m_missOnSequence;
        driver.Until(
            "the end of the replay",
            [&] {
                if (Match().MovementNumber() > std::ssize(hits))
                    hits.push_back(std::exchange(misses, Match().m_missOnSequence) == Match().m_missOnSequence);
                return Match().currentState == GameState::Finished;
            },
            300);
        return hits;
    }

    /// Plays a show-off of two tricks to its end, calling eachFrame on each of its frames, and takes it down.
    void PlayShowOff(const std::function<void()>& eachFrame) {
        bool done = false;
        ShowOffActor::Show(
            {.Actor = ActorList::Hulmar, .TrickList = {56, 166}, .Mementos = {1}, .callback = [&] { done = true; }},
            LoadMode::Additive);
        AwaitMatch();
        driver.Until("the show-off's end", [&] {
            eachFrame();
            return done;
        });
        ShowOffActor::Hide();
        Settle();
    }
};

TEST_F(MatchModesTest, AnAnswerReplaysWithItsHitsAndMissesAndItsStarTrick) {
    // Five rotations put every grade on every juggle, stall and swipe.
    for (int shift = 0; shift < 5; ++shift) {
        std::vector<int> grades;
        std::vector<bool> hits;
        for (int i = 0; i < MovementsOf(MixedDeck); ++i)
            hits.push_back(IsSuccess(grades.emplace_back((i + shift) % 5)));
        HandOverChallenge(MixedDeck).challenged.emplace().mementos = grades;
        Launch(GameMode::SeeingChallengeResult);
        EXPECT_EQ(WatchReplay(), hits) << "shift " << shift;
        EXPECT_TRUE(ComboController::ComboIsNull());
    }
}

TEST_F(MatchModesTest, SkippingAReplayFinishesItAtAnyMoment) {
    for (const float seconds : {0.6f, 2.0f, 4.5f, 7.0f, 9.5f, 12.0f}) {
        HandOverChallenge({56, 166, 55}).challenged.emplace().mementos = {1};
        Launch(GameMode::SeeingChallengeResult);
        driver.Wait(seconds);
        driver.Tap("SkipButton");
        driver.Wait(1.5f);
        EXPECT_TRUE(Scenes::IsLoaded("GameStatus"));
        EXPECT_EQ(Match().currentState, GameState::Finished);
    }
}

TEST_F(MatchModesTest, TheVersusBarEndsOnBothTotals) {
    const std::vector<int> tricks{46, 47};
    PlayerChallenge& rival = HandOverChallenge(tricks).challenger;
    rival.mementos.assign(MovementsOf(tricks), 3);
    rival.mementos[1] = 0;
    rival.score = 1001;
    LoadingGameMode::trickList = TrickData::LoadOnDemandTrickList(tricks);
    Launch(GameMode::ShowingChallenge);
    PlayOn({.skill = Skill::Good});
    EXPECT_EQ(Match().currentMode, GameMode::ChallengeReceived);
    EXPECT_EQ(Match().challengeProgressionBar->enemyProgressCount, 1001);
    EXPECT_EQ(Match().challengeProgressionBar->playerProgressCount, Match().scoreCountPlayer);
}

TEST_F(MatchModesTest, AWatchedRunCountsTowardNoEventOrGoal) {
    const auto credited = [] {
        return std::ranges::any_of(Log::Recent(), [](auto& line) { return Contains(line, "Set player score!"); });
    };
    HandOverChallenge({46}).challenged.emplace().mementos = {1};
    Launch(GameMode::SeeingChallengeResult);
    driver.Until("the results", [] { return Scenes::IsPresent("GameStatus"); });
    EXPECT_FALSE(credited());

    Play({46}, {});
    EXPECT_TRUE(credited());
}

TEST_F(MatchModesTest, ALeftOverChallengeGivesTheRivalNoRunningScore) {
    HandOverChallenge({46}).challenger.score = 500;
    Launch(GameMode::Training);
    PlayOn({.skill = Skill::Good});
    EXPECT_EQ(Match().scoreCountChallenger, 0);
    EXPECT_GT(Match().scoreCountPlayer, 0);
    EXPECT_EQ(Match().challengeProgressionBar->playerProgressCount, Match().scoreCountPlayer);
}

TEST_F(MatchModesTest, AnUnknownLocationIsNamedByItsId) {
    driver.Until("the locations", [] { return NetworkManager::instance()->GetCatalog("Scenes") != nullptr; });
    EXPECT_EQ(BaseGameController::GetCorrectScenaryName("Atlantis"), "Atlantis");
    EXPECT_THAT(BaseGameController::GetCorrectScenaryName("FranceTallowmere"),
                testing::Not(testing::StartsWith("France")));
}

TEST_F(MatchModesTest, TheReplayBehindAStagesResultsFillsNoComboBar) {
    HandOverStage({46, 47});
    Launch(GameMode::Champion);
    PlayOn({.skill = Skill::Good});
    ComboController::Show(nullptr);
    driver.Until("the replay", [] { return Match().isReplay && Match().MovementNumber() == 0; });
    WatchReplay();
    EXPECT_EQ(ComboController::Instance->m_bar->FilledCount(), 0);
}

TEST_F(MatchModesTest, AChallengeWithoutTricksLeadsBackToTheMenu) {
    HandOverChallenge({});
    GameAppDirector::currentModeToSet = GameMode::ShowingChallenge;
    Open("GameScene", LoadMode::Single);
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen() || LoadingController::NextLevel == "MainMenu");
}

TEST_F(MatchModesTest, AChampionStageCountsStagePointsAndLightsItsStars) {
    HandOverStage({46, 47});
    Launch(GameMode::Champion);
    PlayOn({.skill = Skill::Good});
    EXPECT_EQ(Match().scoreCountPlayer, 10 * Match().TotalTrickMovments);
    EXPECT_TRUE(StarsProgression::instance()->twoStars);
    EXPECT_FALSE(StarsProgression::instance()->threeStars);
    EXPECT_TRUE(UIController::instance()->GameComboBadge->activeState);
    EXPECT_FALSE(UIController::instance()->GamePerfectComboBadge->activeState);

    driver.Run("until text WELL DONE!");
    const AppGameStatus& results = *FindComponent<AppGameStatus>();
    EXPECT_TRUE(results.resultStars[1].star->IsActive());
    EXPECT_FALSE(results.resultStars[2].star->IsActive());
    EXPECT_EQ(results.comboBadgeUI->ShownFace(), ComboBadge::Face::Off);
    EXPECT_TRUE(results.continueButton->IsActive());
    EXPECT_FALSE(results.retryButton->IsActive());
}

// A stage's results celebrate with confetti over all of the match's screen, under their headline, their scores and
// their buttons. The names of the badges earned, read under the headline, stand in front of it too: drawn under it, its
// scraps cut their letters ("N  MISS").
TEST_F(MatchModesTest, TheNamesOfTheEarnedBadgesStandInFrontOfTheResultsConfetti) {
    HandOverStage({46, 47});
    Launch(GameMode::Champion);
    PlayOn({.skill = Skill::Perfect});
    driver.Run("until text WELL DONE!");
    const Node& confetti = *FindComponent<AppGameStatus>()->confetes;
    driver.Until("the confetti", [&] { return confetti.IsActive(); });
    const std::vector<Node*> drawn = driving::Screen::ShownNodes();
    const auto order = [&](const Node& node) { return std::find(drawn.begin(), drawn.end(), &node) - drawn.begin(); };
    ASSERT_LT(order(confetti), std::ssize(drawn));
    for (const ComboBadge* badge :
         {UIController::instance()->GamePerfectComboBadge.Get(), UIController::instance()->GameComboBadge.Get()}) {
        const Node& name = *badge->node().FindChild("Label");
        ASSERT_LT(order(name), std::ssize(drawn)) << badge->node().name << "'s name is not on show";
        ASSERT_TRUE(name.WorldBounds().Overlaps(confetti.WorldBounds())) << "the confetti falls elsewhere";
        EXPECT_GT(order(name), order(confetti)) << badge->node().name << "'s name is drawn under the confetti";
    }
}

TEST_F(MatchModesTest, AMissEmptiesTheComboBarUnlessItIsFull) {
    ComboController::Show(nullptr);
    Settle();
    ComboController& combo = *ComboController::Instance;
    const auto filledAfter = [&combo](std::vector<int> grades) {
        for (const int grade : grades) combo.HitCombo(static_cast<BallHitRange>(grade));
        return combo.m_bar->FilledCount();
    };
    EXPECT_EQ(filledAfter({1, 2, 3}), 6);
    EXPECT_EQ(filledAfter({0}), 0);
    EXPECT_EQ(filledAfter({1, 1, 1, 1, 0}), 10);
    combo.DoCombo({});
    combo.ComboTime(3, 10);
    EXPECT_EQ(filledAfter({1}), 7);
    combo.ComboTime(10, 10);
    EXPECT_TRUE(ComboController::ComboIsNull());
}

TEST_F(MatchModesTest, TheSpectacleLoopsWithoutResults) {
    HandOverStage({46, 56});
    Launch(GameMode::Spectacle);
    for (int loop = 0; loop < 2; ++loop) {
        EXPECT_EQ(WatchReplay(), std::vector<bool>(Match().TotalTrickMovments, true));
        driver.Until(
            "the rewind", [] { return Match().MovementNumber() == 0; }, 10);
    }
    EXPECT_FALSE(Scenes::IsPresent("GameStatus"));
}

TEST_F(MatchModesTest, ATournamentShowsTheRunToBeatAndThenPlaysAgainstIt) {
    EnterACupsRun({46, 167}).tricks_level = 3;
    Launch(GameMode::Challenge);
    EXPECT_TRUE(Match().isReplay);
    // The star is named in full, as everywhere else, not by the surname its list knows it by.
    EXPECT_EQ(UIController::instance()->userNameText->GetText(), DisplayNameOf(ActorList::Dravik));
    PlayOn({.skill = Skill::Good});

    const int good = ScoreRecordedRun(Match().trickList, {3}, 3, GameConfigs{});
    EXPECT_EQ(Match().currentMode, GameMode::Tournament);
    EXPECT_EQ(Match().scoreCountPlayer, good);
    EXPECT_EQ(TournamentGameController::EnemyScore, 2 * good);
    EXPECT_EQ(Match().scoreCountChallenger, 2 * good);
    driver.Run("until text DEFEAT");
}

// The cards of the run to beat name their tricks at the look's smallest label, each name whole in its column and
// short of the next card, in both languages and on every shape, for the tricks whose names have the longest words: a
// cup's four, a deck of five, where the names stood in 23 points that a long word shrank to 18. The eight cards of the
// longest deck share the row's width, each name kept to its own column.
TEST_F(MatchModesTest, TheRunToBeatNamesItsTricksAtTheSmallestLabel) {
    const std::vector<int> longestWords{66, 87, 75, 61};
    const std::vector<int> deckOfFive{66, 87, 75, 61, 58};
    const std::vector<int> deckOfEight{66, 87, 75, 61, 58, 71, 73, 59};
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const testing_support::Shape& shape : testing_support::Shapes) {
            const testing_support::ShapedScreen shaped{shape};
            for (const std::vector<int>* deck : {&longestWords, &deckOfFive, &deckOfEight}) {
                const bool cup = deck == &longestWords;
                if (cup) {
                    EnterACupsRun(*deck);
                    Launch(GameMode::Challenge);
                } else {
                    GameManager::GameControllerType = GameControllerTypes::CommonGame;
                    HandOverChallenge(*deck).challenged.emplace().mementos = {1};
                    Launch(GameMode::SeeingChallengeResult);
                }
                driver.Wait(0.5f);
                const UIController& hud = *UIController::instance();
                const Bounds2 row = hud.cardInfoPanel->WorldBounds();
                float previousEnd = row.min.x;
                size_t named = 0;
                for (const Ref<Text>& name : hud.cardNameList) {
                    if (!name->node().IsActiveInHierarchy()) continue;
                    const Bounds2 column = name->node().Parent()->WorldBounds(), ink = name->WorldInk();
                    const std::string where = std::string{shape.name} + ", " + name->GetText();
                    EXPECT_GE(column.min.x, previousEnd) << where << " meets the card before it";
                    EXPECT_TRUE(ink.min.x >= column.min.x && ink.max.x <= column.max.x)
                        << where << " leaves its column";
                    EXPECT_FALSE(name->Fitted().splitsWord) << where;
                    if (deck != &deckOfEight) {
                        EXPECT_GE(name->Fitted().size, kit::SmallestLabel - 0.5f) << where << " shrinks";
                    }
                    previousEnd = column.max.x;
                    ++named;
                }
                EXPECT_EQ(named, deck->size()) << shape.name;
                EXPECT_LE(previousEnd, row.max.x) << shape.name << ": the cards run past their row";
            }
        }
    }
    LocalizationManager::ChangeLanguage("en");
}

// Portuguese says where a run was played with the place's own article, as "no Terraço" and "na Rua", where every
// place read "em Terraço"; every place of the content has its sentence, and a place that the game lacks the bare "em".
TEST_F(MatchModesTest, TheRunToBeatSaysWhereWithThePlacesArticle) {
    LocalizationManager::ChangeLanguage("pt-BR");
    EnterACupsRun({46, 167});
    Launch(GameMode::Challenge);
    const std::string where = UIController::instance()->locationText->GetText();
    EXPECT_TRUE(where.starts_with("no ") || where.starts_with("na ")) << where;

    const std::vector<std::tuple<const char*, const char*, std::string>> cases{
        {"pt-BR", "FranceTallowmere", "no Terraço do Pôr do Sol"},
        {"pt-BR", "Marrowquay", "no Cais do Porto"},
        {"pt-BR", "FranceWendlecrest", "na Rua da Cidade Velha"},
        {"pt-BR", "FranceStadelmoor", "no Estádio do Clube"},
        {"pt-BR", "Atlantis", "em Atlantis"},
        {"en", "FranceWendlecrest", "at Old Town Street"},
    };
    for (const auto& [language, place, said] : cases) {
        LocalizationManager::ChangeLanguage(language);
        EXPECT_EQ(BaseGameController::PlayedAt(place), said);
    }
    const Json places = Package::ReadJson("locations.json");
    for (const Json& place : places.Items())
        EXPECT_TRUE(LocalizationManager::GetValue("PlayedAt_" + place["id"].Text())) << place["id"].Text();
}

TEST_F(MatchModesTest, AShowOffCallsBackOnceAndLeavesWithItsStar) {
    int calls = 0;
    ShowOffActor::Show(
        {.Actor = ActorList::Hulmar, .TrickList = {56, 166}, .Mementos = {1}, .callback = [&] { ++calls; }},
        LoadMode::Additive);
    AwaitMatch();
    const Ref<Node> star = Match().character;
    driver.Until("the callback", [&] { return calls > 0; });
    driver.Wait(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Match().m_missOnSequence, 0);
    ShowOffActor::Hide();
    Settle();
    EXPECT_FALSE(star);
}

// A show-off has no cards at its foot. A tall phone sees further up and down than the drawn shape: its camera stands
// nearer, so that the star fills as much of the height as there, rather than stand small under a band of sky.
TEST_F(MatchModesTest, AShowOffsStarFillsATallPhoneAsMuchAsTheDrawnShape) {
    const auto largestShare = [this](const testing_support::Shape& shape) {
        const testing_support::ShapedScreen screen{shape};
        float largest = 0;
        PlayShowOff([&] {
            const float height = driving::FigureFaults::OutlineOnScreen(*Match().character).Size().y;
            largest = std::max(largest, height / ScreenShape::Height());
        });
        return largest;
    };
    const float drawn = largestShare(testing_support::Phone);
    EXPECT_GT(drawn, 0.3f);
    EXPECT_NEAR(largestShare(testing_support::NotchedPhone), drawn, 0.03f);
    EXPECT_NEAR(largestShare(testing_support::Tablet), drawn, 0.03f);
}

// A show-off hides the score, so that its highest throws may rise to the top of the screen: the camera backs away no
// further than keeps the ball and its open ring under the safe area's top, rather than leave a band of sky above them,
// and the star stands the larger for it.
TEST_F(MatchModesTest, AShowOffBacksAwayOnlyAsFarAsItsHighestBallNeeds) {
    constexpr float MostSky = 0.08f;
    for (const testing_support::Shape& shape : testing_support::ShapesToTheTallest) {
        const testing_support::ShapedScreen screen{shape};
        // The least share of the screen's height between the safe area's top and the top of the ball.
        float sky = 1;
        PlayShowOff([&] {
            const Vec3 top = Match().ball->Position() + Vec3{0, BallBehaviour::Radius, 0};
            const float height = ScreenShape::Height(), seen = Camera::Main()->WorldToScreen(top).y;
            sky = std::min(sky, (height - seen - ScreenShape::Safe().top) / height);
        });
        EXPECT_GT(sky, 0) << shape.name << ": the ball is cut";
        EXPECT_LT(sky, MostSky) << shape.name << ": sky above the highest ball";
    }
}

} // namespace
} // namespace QovGameLogic
