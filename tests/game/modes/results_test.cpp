#include "challenge_test.h"
#include "driver/figure_faults.h"
#include "driver/play/exhibition.h"
#include "driver/screen_faults.h"
#include "engine/render/camera.h"
#include "engine/scene/look_up.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/skeleton.h"
#include "game/competitions/achievements/achievment_list.h"
#include "game/competitions/games_service/social_manager.h"
#include "game/data/constants.h"
#include "game/kit/art/emblems.h"
#include "game/kit/theme.h"
#include "game/kit/views/motion.h"
#include "game/kit/views/plated_text.h"
#include "game/kit/views/readable_words.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/game_controller_inspector.h"
#include "game/modes/results/app_game_status.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/game_status_card_info.h"
#include "game/modes/results/game_status_tricks_behaviour.h"
#include "game/modes/results/replay_view_btn.h"
#include "game/modes/results/results_banner.h"
#include "game/modes/results/results_columns.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/effects/particle.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/analytics/analytics_log.h"
#include "platform/games_service/games_service.h"
#include "platform/preferences.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using driving::FigureFaults::OutlineOnScreen;
using platform::Preferences;
using testing_support::Shape;
using testing_support::ShapedScreen;

class ResultsTest : public ChallengeTest {
protected:
    static AppGameStatus& Results() { return *FindComponent<AppGameStatus>(); }
    std::vector<Json> Sent(std::string_view function) const { return spy.Sent(protocol::FunctionPath(function)); }

    void Answer(const Challenge& challenge, Skill skill) {
        Launch(GameMode::ShowingChallenge, challenge);
        PlayToResults(skill);
    }

    void TapWhenOffered(const std::string& button) {
        driver.Run("until target " + button);
        driver.Tap(button);
    }

    static bool IsUnlocked(AchievmentManager::Achievments which) {
        const std::string id = AchievmentList::ForThisPlatform()->GetAchievment(which)->Id;
        const auto& all = platform::GamesService::Achievements();
        return std::ranges::find(all, id, &platform::GamesAchievement::id)->IsUnlocked();
    }

    static std::string Reported(std::string_view event) {
        const auto entries = platform::AnalyticsLog::Recent(platform::AnalyticsService::Engine, event);
        return entries.empty() ? "nothing" : entries.back().data.Dump();
    }

    /// Eight seconds of the replay behind the results: the figure plays its touches with no ring, grade's burst or
    /// combo fire round the ball.
    void ExpectAReplayWithoutMarks() {
        driver.Until("the replay", [] { return Match().isReplay && Match().MovementNumber() > 0; });
        const Node& fire = *FindComponent<GameControllerInspector>()->m_comboFireParticle;
        int touches = 0, bursts = 0;
        int lastMovement = Match().MovementNumber();
        for (int frame = 0; frame < 60 * 8; ++frame) {
            driver.Step();
            bursts += static_cast<int>(Instances<GradeEffect>::Active().size());
            touches += std::exchange(lastMovement, Match().MovementNumber()) != Match().MovementNumber() ? 1 : 0;
            EXPECT_EQ(Match().ball->ballFeedback->RingOpacity(), 0) << "at frame " << frame;
            EXPECT_FALSE(fire.IsActiveInHierarchy()) << "at frame " << frame;
        }
        EXPECT_GT(touches, 0) << "the replay stood still";
        EXPECT_EQ(bursts, 0) << "frames with a grade's burst behind the results";
    }

    ServiceSpy spy;
};

TEST_F(ResultsTest, AWinIsAnsweredAtOnceAndItsRewardsWaitForTheMenu) {
    const int coins = GameSettings::coins;
    Answer(Rival(20), Skill::Perfect);
    ASSERT_EQ(Sent("AnswerChallenge").size(), 1u);
    const Json answer = Sent("AnswerChallenge")[0];
    EXPECT_EQ(answer["ObjectID"].Text(), "bot-id");
    EXPECT_EQ(answer["_id"]["$oid"].Text(), "") << "the service finds it by its ObjectID";
    EXPECT_EQ(answer["status"].AsInt(), Challenge::ChallengedWon);
    EXPECT_EQ(answer["challenged"]["mementos"].Dump(), "[1,1,1]");
    EXPECT_EQ(StatisticManager::GetStatistic().ChallengeVictories, 1);

    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_EQ(coins + GameSettings::user->coinsWon, ServerBalance("SC"));
    EXPECT_FALSE(GameAppDirector::currentChallenge);
    driver.Wait(6);
    EXPECT_EQ(Results().banner->Called(), ResultsBanner::Verdict::Win);
    EXPECT_TRUE(Shows("+50"));
    const int target = GameSettings::user->currentLevelPlayerProgression.xp;
    EXPECT_TRUE(Shows(Format("{0}/{1}", GameSettings::user->xp(), target))) << "the experience bar gives its target";
    EXPECT_TRUE(Match().isReplay);
}

TEST_F(ResultsTest, OnlyTheFirstLossWaitsForARetry) {
    Answer(Rival(5000), Skill::Good);
    EXPECT_TRUE(Sent("AnswerChallenge").empty());
    TapWhenOffered("RetryAdsButton");
    driver.Run("until gone GameStatus");
    AwaitMatch();
    PlayToResults(Skill::Good);
    EXPECT_EQ(Sent("AnswerChallenge").size(), 1u);

    driver.Run("until target MenuButton");
    EXPECT_FALSE(Results().retryAdsButton->Get<Button>()->interactable);
    driver.Tap("MenuButton");
    driver.Run("until scene MainMenu");
    EXPECT_EQ(Sent("AnswerChallenge").size(), 1u);
}

TEST_F(ResultsTest, ADrawIsAnsweredOnLeavingWithTheScoreThatWasPlayed) {
    Answer(Rival(30), Skill::Good);
    EXPECT_TRUE(Shows("DRAW"));
    // The winner's star comes once the camera has backed away.
    driver.Until("the winner's star", [] { return Results().m_rightTrickStatus->m_winnerStar->IsActive(); });
    EXPECT_FALSE(Results().m_LeftTrickStatus->m_winnerStar->IsActive());

    // By now the replay has set the match's score back, and the reply will find the screen gone.
    driver.Run("until target MenuButton");
    spy.Delay(protocol::FunctionPath("AnswerChallenge"), 3);
    driver.Tap("MenuButton");
    driver.Run("until scene MainMenu");
    Settle();
    ASSERT_EQ(Sent("AnswerChallenge").size(), 1u);
    EXPECT_EQ(Sent("AnswerChallenge")[0]["status"].AsInt(), Challenge::Draw);
    EXPECT_EQ(StatisticManager::GetStatistic().TotalScore, 30);
    driver.Wait(8);
    EXPECT_EQ(GameSettings::coins + GameSettings::user->coinsWon, ServerBalance("SC"));
    EXPECT_TRUE(Constants::CanUseRetry);
}

TEST_F(ResultsTest, LevelUpChallengesSendNothingAndTellTheMenu) {
    GameSettings::user->xpWon = 1000;
    Answer(Rival(20), Skill::Perfect);
    EXPECT_EQ(CharacterProgressManager::state, CharacterProgressState::ChallengeWin);
    EXPECT_TRUE(Results().versusModeResults->IsActive());

    EXPECT_EQ(Results().ribbon.front()->color, Results().victoryColor);

    CharacterProgressManager::cardToLevelUp = GameSettings::AddCardToTrick(166, 1);
    Answer(Rival(5000), Skill::Good);
    EXPECT_EQ(CharacterProgressManager::state, CharacterProgressState::CardLevelUpChallengeLost);
    EXPECT_EQ(Results().ribbon.front()->color, Results().lossColor) << "a defeat keeps a victory's wings";
    Results().BackAfterLoss();
    EXPECT_TRUE(Sent("AnswerChallenge").empty());
}

TEST_F(ResultsTest, ANewChallengeIsSentAndARefusalIsOwnedUpTo) {
    GameSettings::user->deckStats.resize(1);
    Launch(GameMode::Challenge);
    PlayToResults(Skill::Good);
    EXPECT_TRUE(Shows("SUBMITTED!"));
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());

    GameAppDirector::socialNetworkFriendBackendId = "nobody";
    Launch(GameMode::Challenge);
    PlayToResults(Skill::Good);
    EXPECT_FALSE(Shows("SUBMITTED!"));
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());

    std::vector<std::string> addressed;
    for (const Json& sent : Sent("CreateChallenge")) {
        addressed.push_back(
            Json::Array({sent["challenged"]["backendId"], sent["status"], sent["friend"], sent["tricklist"]}).Dump());
    }
    EXPECT_THAT(addressed, testing::ElementsAre("[null,0,false,[46]]", R"(["nobody",1,true,[46]])"));
}

TEST_F(ResultsTest, ASeenResultPaysAtOnce) {
    // The reply's balances hold what it paid, which the game shows at once.
    spy.Answer(protocol::FunctionPath("MarkAsRead"),
               Format(R"({{"result": {{"sc": 70, "CurrentReputation": 10, "VirtualCurrency": {{"SC": {0}}}}}}})",
                      GameSettings::coins + 70));
    const int coins = GameSettings::coins;
    Challenge answered = Rival(90);
    answered.challenged = PlayerChallenge{.name = "Paulo", .mementos = {3, 3, 3}, .score = 30};
    Launch(GameMode::SeeingChallengeResult, answered);
    driver.Run("until text VICTORY");
    Settle();
    EXPECT_EQ(Sent("MarkAsRead").at(0)["ObjectID"].Text(), "bot-id");
    EXPECT_EQ(GameSettings::coins, coins + 70);
    EXPECT_EQ(GameSettings::user->coinsWon, 0);
    EXPECT_TRUE(Offers("DoubleCoinButton"));
    EXPECT_FALSE(Preferences::HasKey("CQ"));
}

TEST_F(ResultsTest, DoubledCoinsArePaidOnceAndABadReplyKeepsTheButton) {
    const std::string doubling = protocol::FunctionPath("GivePlayerDoubleXImmediately");
    Answer(Rival(20), Skill::Perfect);
    const int coins = GameSettings::coins;
    const auto watch = [&] {
        TapWhenOffered("DoubleCoinButton");
        driver.Until("an alert", AlertBox::ModalAlertIsOpen);
        driver.PressKey(Key::Back);
        Settle();
    };
    const auto usable = [] { return FindNode("DoubleCoinButton")->Get<Button>()->interactable; };

    spy.Answer(doubling, R"({"result": "busy"})");
    watch();
    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_TRUE(usable());

    spy.Restore(doubling);
    watch();
    EXPECT_GT(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::coins + GameSettings::user->coinsWon, ServerBalance("SC"));
    EXPECT_FALSE(usable());
}

TEST_F(ResultsTest, TrainingMeasuresAgainstTheNearestGoalAndCanBeRetried) {
    GameSettings::user->practiceLevel = 99;
    Launch(GameMode::Training);
    PlayToResults(Skill::Perfect);
    EXPECT_TRUE(Shows("ALMOST THERE!"));

    GameSettings::user->practiceLevel = 0;
    TapWhenOffered("RetryButton");
    driver.Run("until gone GameStatus");
    AwaitMatch();
    PlayToResults(Skill::Perfect);
    EXPECT_TRUE(Shows("WELL DONE!"));

    FindComponent<ReplayViewBTN>(Inactive::Include)->ToggleView();
    EXPECT_FALSE(Offers("MenuButton"));
}

TEST_F(ResultsTest, AColumnSpreadsGradesAndLevelsOverItsCardsAndScrollsToItsEnd) {
    Challenge challenge = Rival(20);
    challenge.tricklist = {46, 47, 48, 49};
    challenge.challenger.mementos = {1, 2, 3, 0, 4};
    challenge.challenger.tricklevel = {5, 3};
    Answer(challenge, Skill::Good);
    driver.Wait(9);

    const GameStatusTricksBehaviour& column = *Results().m_rightTrickStatus;
    std::vector<int> levels;
    std::vector<SpritePtr> marks;
    for (const GameStatusCardInfo* card : column.node().GetAllInChildren<GameStatusCardInfo>()) {
        levels.push_back(card->Level());
        for (const Ref<Image>& mark : card->movementImg) {
            if (mark->node().IsActive()) marks.push_back(mark->sprite);
        }
    }
    using enum kit::Mark;
    EXPECT_THAT(levels, testing::ElementsAre(5, 3, 1, 1));
    EXPECT_THAT(marks, testing::ElementsAre(MarkSprite(Perfect), MarkSprite(Excellent), MarkSprite(Good),
                                            MarkSprite(Miss), MarkSprite(Miss)));
    EXPECT_NEAR(Results().m_LeftTrickStatus->m_scroll->VerticalPosition(), 0, 0.01);

    // Come to rest, the list shows whole rows: none is cut by the edge of the view.
    const Bounds2 view = column.m_scroll->node().WorldBounds();
    int shown = 0;
    for (const GameStatusCardInfo* card : column.node().GetAllInChildren<GameStatusCardInfo>()) {
        const Bounds2 row = card->node().WorldBounds();
        const bool inside = row.min.y >= view.min.y - 0.5f && row.max.y <= view.max.y + 0.5f;
        const bool outside = row.max.y <= view.min.y + 0.5f || row.min.y >= view.max.y - 0.5f;
        EXPECT_TRUE(inside || outside) << card->Level();
        shown += inside ? 1 : 0;
    }
    EXPECT_EQ(shown, 3);
}

// A taller screen gives the columns of a longer match the rows that a phone scrolls to, each column growing up into
// the room above it and still sitting on the prizes: a tall phone shows all four tricks, where the first scrolled
// away.
TEST_F(ResultsTest, OnATallScreenTheColumnsShowEveryTrickOfALongerMatch) {
    std::optional<float> phoneGap;
    for (const auto& [shape, rows] : {std::pair{testing_support::Phone, 3}, {testing_support::NotchedPhone, 4}}) {
        SCOPED_TRACE(shape.name);
        const ShapedScreen screenShape{shape};
        Challenge challenge = Rival(20);
        challenge.tricklist = {46, 47, 48, 49};
        Answer(challenge, Skill::Good);
        driver.Wait(9);
        for (const GameStatusTricksBehaviour* column :
             {Results().m_LeftTrickStatus.Get(), Results().m_rightTrickStatus.Get()}) {
            const Bounds2 view = column->m_scroll->node().WorldBounds();
            int shown = 0;
            for (const GameStatusCardInfo* card : column->node().GetAllInChildren<GameStatusCardInfo>()) {
                const Bounds2 row = card->node().WorldBounds();
                shown += row.min.y >= view.min.y - 0.5f && row.max.y <= view.max.y + 0.5f ? 1 : 0;
            }
            EXPECT_EQ(shown, rows) << column->node().name;
            const float aboveThePrizes = column->node().WorldBounds().min.y - FindNode("Prizes")->WorldBounds().max.y;
            if (!phoneGap) phoneGap = aboveThePrizes;
            EXPECT_NEAR(aboveThePrizes, *phoneGap, 1) << column->node().name << " stands off the prizes";
        }
        TapWhenOffered("MenuButton");
    }
}

TEST_F(ResultsTest, TheLastGradeLeavesTheStarAsTheResultsOpen) {
    Launch(GameMode::ShowingChallenge, Rival(5000));
    PlayOn({.skill = Skill::Miss});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    EXPECT_EQ(FindComponent<GradeEffect>(), nullptr);
}

// In the match each grade's burst keeps round the ball as it flies on. The replay behind the results is no match: it
// plays the figure's touches again with none of the match's marks round the ball, which would stand over his face.
TEST_F(ResultsTest, TheGradesBurstRoundTheBallInTheMatchAndNotInTheReplayBehindTheResults) {
    int bursts = 0;
    float farthest = 0;
    const auto countBursts = [&] {
        for (const GradeEffect* burst : Instances<GradeEffect>::Active()) {
            farthest = std::max(farthest, glm::distance(burst->Centre(), Match().ball->Position()));
            ++bursts;
        }
    };
    Launch(GameMode::ShowingChallenge, Rival(20));
    PlayOn({.skill = Skill::Perfect, .beforeFrame = countBursts});
    EXPECT_GT(bursts, 0);
    EXPECT_LT(farthest, BallBehaviour::Radius) << "metres between a burst's middle and the ball";

    ExpectAReplayWithoutMarks();
}

// A cup's run ends on its own results, whose replay is no match either.
TEST_F(ResultsTest, ACupsRunReplaysBehindItsResultsWithNoneOfTheMatchsMarks) {
    EnterACupsRun({46, 47});
    Launch(GameMode::Challenge);
    PlayOn({.skill = Skill::Perfect});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    ExpectAReplayWithoutMarks();
}

// The rows pop in, each from a little smaller than it rests: every word of theirs stays large enough to read meanwhile.
TEST_F(ResultsTest, TheRowsWordsStayReadableAsTheyPopIn) {
    Challenge challenge = Rival(20);
    challenge.tricklist = {46, 47, 48, 49};
    Answer(challenge, Skill::Good);
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    std::vector<std::string> small;
    int rows = 0;
    for (int frame = 0; frame < 60 * 3; ++frame, driver.Step()) {
        rows = static_cast<int>(Results().m_rightTrickStatus->node().GetAllInChildren<GameStatusCardInfo>().size());
        for (std::string& fault : driving::ScreenFaults::Find()) {
            const bool ofARow = fault.find("(TrickName)") != std::string::npos ||
                                fault.find("(Level)") != std::string::npos ||
                                fault.find("(Points)") != std::string::npos;
            const bool tooSmall =
                fault.find(" shows at ") != std::string::npos || fault.find(" shrinks to ") != std::string::npos;
            if (ofARow && tooSmall && small.size() < 3) small.push_back(std::move(fault));
        }
    }
    EXPECT_EQ(rows, 4) << "the rows never came";
    EXPECT_THAT(small, testing::IsEmpty());
}

TEST_F(ResultsTest, ADraggedListComesToRestOnWholeRowsInBothColumns) {
    Challenge challenge = Rival(20);
    challenge.tricklist = {46, 47, 48, 49};
    Answer(challenge, Skill::Good);
    driver.Wait(9);

    const Bounds2 view = Results().m_LeftTrickStatus->m_scroll->node().WorldBounds();
    const Vec2 middle = (view.min + view.max) / 2.0f;
    // Either way, for the list may lie at either end; a third of a row lets go between two rows.
    for (const float pull : {-50.0f, 50.0f}) {
        SCOPED_TRACE(pull);
        driver.DragBetween(middle, middle + Vec2{0, pull});
        driver.Wait(3);
        for (const GameStatusTricksBehaviour* column :
             {Results().m_LeftTrickStatus.Get(), Results().m_rightTrickStatus.Get()}) {
            const Bounds2 shown = column->m_scroll->node().WorldBounds();
            for (const GameStatusCardInfo* card : column->node().GetAllInChildren<GameStatusCardInfo>()) {
                const Bounds2 row = card->node().WorldBounds();
                const bool inside = row.min.y >= shown.min.y - 0.5f && row.max.y <= shown.max.y + 0.5f;
                const bool outside = row.max.y <= shown.min.y + 0.5f || row.min.y >= shown.max.y - 0.5f;
                EXPECT_TRUE(inside || outside) << row.min.y << " to " << row.max.y;
            }
        }
    }
}

// How much of a row the slot of a column's list holds, of a row's height: the rows over it as far as they are drawn.
float SlotFilled(const GameStatusTricksBehaviour& column, int slot) {
    // As the list lays its rows out.
    const StackStyle& style = column.m_gridLayout->Get<StackLayout>()->style;
    const float step = GameStatusCardInfo::RowHeight + style.spacing;
    const float top = column.m_scroll->node().WorldBounds().max.y - style.padding.top - static_cast<float>(slot) * step;
    const float foot = top - GameStatusCardInfo::RowHeight;
    float filled = 0;
    for (const GameStatusCardInfo* card : column.node().GetAllInChildren<GameStatusCardInfo>()) {
        const Bounds2 row = card->node().WorldBounds();
        const Group* group = card->node().Get<Group>();
        const float over = std::max(std::min(row.max.y, top) - std::max(row.min.y, foot), 0.0f);
        filled += over * (group ? group->alpha : 1) / GameStatusCardInfo::RowHeight;
    }
    return filled;
}

// The two columns' lists scroll themselves together and glide on every frame, where a move that one list handed the
// other came back a frame late and put back every other step, so that the lists stood still in one frame in two.
TEST_F(ResultsTest, TheColumnsGlideTogetherOnEveryFrame) {
    Challenge challenge = Rival(20);
    challenge.tricklist = {46, 47, 48, 49, 50};
    Answer(challenge, Skill::Good);
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    // A step that the eye sees, in points; the last ones of a glide, a fraction of a point, are not.
    constexpr float Seen = 1;
    const ScrollView& left = *Results().m_LeftTrickStatus->m_scroll;
    const ScrollView& right = *Results().m_rightTrickStatus->m_scroll;
    // How far from its top the list shows, in points.
    const auto offset = [](const ScrollView& view) {
        return (1 - view.VerticalPosition()) * std::max(view.content->Size().y - view.node().Size().y, 0.0f);
    };
    std::vector<float> offsets;
    int apart = 0;
    for (int frame = 0; frame < 60 * 8; ++frame, driver.Step()) {
        offsets.push_back(offset(left));
        apart += std::abs(offset(left) - offset(right)) > Seen ? 1 : 0;
    }
    int glides = 0, halts = 0;
    for (size_t frame = 2; frame + 1 < offsets.size(); ++frame) {
        const auto step = [&offsets](size_t to) { return std::abs(offsets[to] - offsets[to - 1]); };
        glides += step(frame) > Seen ? 1 : 0;
        // Still for a frame between two steps.
        halts += step(frame) == 0 && step(frame - 1) > Seen && step(frame + 1) > Seen ? 1 : 0;
    }
    EXPECT_GT(glides, 10) << "the lists never scrolled";
    EXPECT_EQ(halts, 0) << "frames in which the gliding lists stood still";
    EXPECT_LE(apart, 1) << "frames in which the columns' lists stood apart";
}

// A list longer than its view scrolls itself to its end a whole row at a time: every row's place holds a row while it
// moves, it rests on whole rows with a bar that says more lies above, and a drag brings the first row back.
TEST_F(ResultsTest, AListThatScrollsItselfKeepsARowInEveryPlaceAndTheFirstWithinReach) {
    for (const std::vector<int>& tricks : {std::vector{46, 47, 48, 49}, std::vector{46, 47, 48, 49, 50}}) {
        SCOPED_TRACE(tricks.size());
        Challenge challenge = Rival(20);
        challenge.tricklist = tricks;
        Answer(challenge, Skill::Good);
        driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
        const auto columns = [] {
            return std::array{Results().m_LeftTrickStatus.Get(), Results().m_rightTrickStatus.Get()};
        };
        driver.Until("every row", [&] {
            return columns()[1]->node().GetAllInChildren<GameStatusCardInfo>().size() == tricks.size();
        });
        const int slots = Results().columns->RowsShown();
        float least = 1;
        std::string where;
        for (int frame = 0; frame < 60 * 8; ++frame, driver.Step())
            for (const GameStatusTricksBehaviour* column : columns())
                for (int slot = 0; slot < slots; ++slot)
                    if (const float filled = SlotFilled(*column, slot); filled < least) {
                        least = filled;
                        where = Format("{0}, place {1}, frame {2}", column->node().name, slot, frame);
                    }
        EXPECT_GE(least, 0.5f) << "the least filled place of a row: " << where;

        const ScrollView& view = *columns()[0]->m_scroll;
        EXPECT_NEAR(view.VerticalPosition(), 0, 0.01) << "the list did not come to its end";
        const Node* bar = view.node().FindDescendant("MoreBelow");
        EXPECT_TRUE(bar && bar->IsActive()) << "no sign of the rows above";

        const Bounds2 shown = view.node().WorldBounds();
        const Vec2 middle = shown.Centre();
        for (size_t pull = 0; pull + slots < tricks.size(); ++pull) {
            driver.DragBetween(middle, middle - Vec2{0, GameStatusCardInfo::RowHeight + 8});
            driver.Wait(2);
        }
        const Bounds2 first = columns()[0]->node().GetAllInChildren<GameStatusCardInfo>().front()->node().WorldBounds();
        EXPECT_TRUE(first.min.y >= shown.min.y - 0.5f && first.max.y <= shown.max.y + 0.5f)
            << "the first row out of reach";
        TapWhenOffered("MenuButton");
    }
}

// The results frame the pitch straight on once their camera has backed away, until a pass to the star turns it.
TEST_F(ResultsTest, ASummonedStarStandsWhollyInTheFrameOfEveryKindOfResults) {
    constexpr int StarTrick = 170;
    const auto training = [this] {
        driving::OpenExhibition({46, StarTrick});
        AwaitMatch();
        PlayToResults(Skill::Good);
    };
    const auto rival = [this] {
        const Challenge challenge{._id = {"bot-id"},
                                  .challenger = {.name = "Rita", .level = 3, .score = 20},
                                  .tricklist = {46, StarTrick},
                                  .arena = "Marrowquay"};
        Answer(challenge, Skill::Good);
    };
    struct Case {
        const char* kind;
        Shape shape;
        std::function<void()> play;
    };
    for (const auto& [kind, shape, play] :
         std::initializer_list<Case>{{"training", testing_support::Phone, training},
                                     {"training, tall", testing_support::NotchedPhone, training},
                                     {"rival", testing_support::Phone, rival},
                                     {"rival, tablet", testing_support::Tablet, rival}}) {
        SCOPED_TRACE(kind);
        const ShapedScreen screenShape{shape};
        play();
        driver.Wait(4.5f);
        ASSERT_EQ(Match().actors.size(), 2u);
        const Node& rig = *Match().InspectorVariables->cameraParent;
        const auto straightOn = [&rig] { return std::abs(rig.Forward().x) < 0.01f; };
        driver.Until("the camera faces the pitch", straightOn);
        const Bounds2 screen{{0, 0}, ScreenShape::Size()};
        int framed = 0;
        std::string outside;
        for (; framed < 240 && straightOn(); ++framed) {
            for (const Actor& actor : Match().actors) {
                const Bounds2 outline = OutlineOnScreen(*actor.body);
                const bool whole = screen.Contains(outline.min) && screen.Contains(outline.max);
                if (!whole && outside.empty())
                    outside =
                        Format("{0} from {1} to {2} points across, {3} to {4} up, at frame {5}", EnumName(actor.type),
                               outline.min.x, outline.max.x, outline.min.y, outline.max.y, framed);
            }
            driver.Step();
        }
        EXPECT_EQ(outside, "");
        EXPECT_GT(framed, 30) << "the camera turned away before the star stood still";
    }
}

// A won match's results open on the match's close view of the player, who celebrates under the headline: the whole
// figure, the top of the hair at the top of a jump included, stays below the headline's plate, on every shape and in
// every celebration.
TEST_F(ResultsTest, TheWinnersCelebrationKeepsUnderTheHeadline) {
    // From the head's joint to the top of the tallest hair, in metres.
    constexpr float HairAboveHead = 0.5f;
    struct Case {
        const char* celebration;
        Shape shape;
    };
    std::vector<Case> cases;
    for (const Shape& shape : testing_support::ShapesToTheTallest) cases.push_back({"CelebrationOruvo", shape});
    for (const char* celebration :
         {"CelebrationDance", "CelebrationWalking", "CelebrationItsme", "CelebrationSignature", "CelebrationMortal"})
        cases.push_back({celebration, testing_support::Phone});
    for (const auto& [celebration, shape] : cases) {
        SCOPED_TRACE(Format("{0}, {1}", celebration, shape.name));
        const ShapedScreen screenShape{shape};
        ASSERT_TRUE(CosmeticController::EquipItem(CosmeticType::Celebration, celebration, "None"));
        Launch(GameMode::ShowingChallenge, Rival(20));
        PlayOn({.skill = Skill::Perfect});
        driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
        const Node& body = *Match().actors.front().body;
        const Node& head = *body.FindDescendant("Head");
        // In points from the screen's top.
        float highest = std::numeric_limits<float>::max();
        // Until the camera backs away for the replay.
        for (int frame = 0; frame < 60 * 4 && !Results().CameraIsMoving(); ++frame) {
            driver.Step();
            const Vec3 hair = head.Position() + head.Rotation() * Vec3{0, HairAboveHead, 0};
            const float outline = ScreenShape::Height() - OutlineOnScreen(body).max.y;
            highest = std::min({highest, ScreenSpot::Of(hair, 0.01f).centre.y, outline});
        }
        EXPECT_TRUE(Results().Celebrates());
        const float plateFoot = ScreenShape::Height() - Results().banner->headline->node().WorldBounds().min.y;
        EXPECT_GT(highest, plateFoot + 4) << "the figure's top and the plate's foot, in points from the screen's top";
    }
}

// Behind the results the figures are the screen's subject, drawn large in both of its views. While the results count
// in the close view the score columns may hide the winner from above the knees down, as a card held in front of the
// legs, but never cut through the shins with the shoes showing under their top, and the ball never lies on their edge;
// once the camera has backed away the figures stand whole over them, their shoes and the ball clear of the columns and
// of the winner's star that rises over a corner. On every shape.
class ResultsOnEveryShapeTest : public ResultsTest, public testing::WithParamInterface<Shape> {
protected:
    /// Metres round an ankle or the toes that a shoe takes up, and round a knee.
    static constexpr float Shoe = 0.05f;
    static constexpr float Knee = 0.06f;

    /// In points up from the screen's foot: the top of the score columns and of the winner's star over a corner.
    static float ColumnsTop() {
        float top = 0;
        for (const char* name : {"LeftColumn", "RightColumn", "WinnerStar"}) {
            const Node* part = FindNode(name);
            // Bursting in, the star swells past its size for a moment.
            const kit::Motion* motion = part ? part->Get<kit::Motion>() : nullptr;
            if (part && part->IsActiveInHierarchy() && !(motion && motion->IsEntering()))
                top = std::max(top, part->WorldBounds().max.y);
        }
        return top;
    }

    /// In points up from the screen's foot: the lowest of the shoes, and the top of the higher knee.
    static std::pair<float, float> ShoesAndKnees(const Node& body) {
        float shoes = std::numeric_limits<float>::max(), knees = 0;
        for (const JointOnScreen& joint : JointsOnScreen(body, Shoe)) {
            const std::string_view name = joint.joint->name;
            if (name == "LeftShin" || name == "RightShin")
                knees = std::max(knees, joint.centre.y + joint.radius * Knee / Shoe);
            shoes = std::min(shoes, joint.centre.y - joint.radius);
        }
        return {shoes, knees};
    }
};

TEST_P(ResultsOnEveryShapeTest, TheFiguresStandLargeAndTheColumnsCutThemCleanly) {
    // Of the screen's height: the least that the figure's drawn outline spans at its tallest in each view, the close
    // view's arms raised in a celebration and the hidden legs counted.
    constexpr float LeastCloseHeight = 0.35f, LeastFarHeight = 0.2f;
    // Backed away, the camera comes down over a second before the figures keep their place.
    constexpr int Settling = 72;
    const ShapedScreen screenShape{GetParam()};
    Launch(GameMode::ShowingChallenge, Rival(20));
    PlayOn({.skill = Skill::Perfect});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    const Node& body = *Match().actors.front().body;
    // Of the screen's height, in the close view and backed away.
    float closeHeight = 0, farHeight = 0, lastTop = 0;
    int backedAway = 0;
    // Through the count, the camera's backing away and the first passes of the replay.
    for (int frame = 0; frame < 60 * 7; ++frame, driver.Step()) {
        const Bounds2 outline = OutlineOnScreen(body);
        const float height = (outline.max.y - outline.min.y) / ScreenShape::Height();
        const float top = ColumnsTop();
        // On their way in, the columns may pass over anything.
        const bool columnsMove = std::abs(top - std::exchange(lastTop, top)) > 0.5f;
        const auto [shoes, knees] = ShoesAndKnees(body);
        const ScreenSpot spot = ScreenSpot::Of(Match().ball->Position(), BallBehaviour::Radius);
        const float ballFoot = ScreenShape::Height() - spot.centre.y - spot.radius;
        SCOPED_TRACE(Format("frame {0}: columns' top {1}, shoes {2}, knees {3}, ball's foot {4}", frame, top, shoes,
                            knees, ballFoot));
        if (!Results().CameraHasBackedAway()) {
            closeHeight = std::max(closeHeight, height);
            // As the camera backs away the figures rise out from behind the columns, as anything does in a pan.
            if (top <= 0 || columnsMove || Results().CameraIsMoving() || FeetOffTheGround(body)) continue;
            EXPECT_FALSE(shoes < top && knees > top) << "the columns cut through the shins";
            EXPECT_FALSE(spot.radius > 0 && ballFoot < top && ballFoot + 2 * spot.radius > top)
                << "the ball lies on the columns' edge";
            continue;
        }
        if (++backedAway < Settling) continue;
        farHeight = std::max(farHeight, height);
        EXPECT_GT(shoes, top) << "the shoes stand under the columns";
        if (spot.radius > 0) {
            EXPECT_GT(ballFoot, top) << "the ball lies under the columns";
        }
    }
    EXPECT_GT(backedAway, Settling) << "the camera never backed away";
    EXPECT_GT(closeHeight, LeastCloseHeight) << "the figure's height in the close view, of the screen's";
    EXPECT_GT(farHeight, LeastFarHeight) << "the figure's height backed away, of the screen's";
}

// The prizes' tokens fly to their counts, and the winner's star marks the winning column, clear of the figures: while
// the results count in the close view, as the camera backs away and once it has.
TEST_P(ResultsOnEveryShapeTest, TheTokensAndTheWinnersStarKeepOffTheFigures) {
    const ShapedScreen screenShape{GetParam()};
    Launch(GameMode::ShowingChallenge, Rival(20));
    PlayOn({.skill = Skill::Perfect});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    std::vector<std::string> over;
    int tokens = 0;
    for (int frame = 0; frame < 60 * 8; ++frame, driver.Step()) {
        tokens += static_cast<int>(Instances<Particle>::Active().size());
        for (const std::string& fault : driving::FigureFaults::Find())
            if (fault.find("stands over the") != std::string::npos && over.size() < 3)
                over.push_back(Format("frame {0}: {1}", frame, fault));
    }
    EXPECT_GT(tokens, 0) << "no prize flew";
    EXPECT_NE(FindNode("WinnerStar"), nullptr) << "the winner's star never came";
    EXPECT_THAT(over, testing::IsEmpty());
}

/// The words and the buttons that the results screen shows under a picture: a word in a list only where the list
/// shows it.
std::vector<const Node*> WordsUnder(const Bounds2& picture) {
    const Node& screen = FindComponent<AppGameStatus>()->node();
    std::vector<const Node*> under;
    for (Text* word : screen.GetAllInChildren<Text>()) {
        if (word->GetText().empty()) continue;
        const Bounds2 ink = word->WorldInk();
        const ScrollView* list = word->node().GetInParents<ScrollView>();
        if (list && !ink.Overlaps(list->node().WorldBounds())) continue;
        if (ink.Overlaps(picture)) under.push_back(&word->node());
    }
    for (const Button* button : screen.GetAllInChildren<Button>())
        if (button->node().WorldBounds().Overlaps(picture)) under.push_back(&button->node());
    return under;
}

// The winner's star marks the winning column as soon as the camera has backed away and come down far enough for the
// figures to stand clear of it, not only once the replay's camera happens to hold still; and the prizes' tokens fly to
// their counts clear of every other word and button of the results, which they would hide on their way.
TEST_P(ResultsOnEveryShapeTest, TheStarComesSoonAfterTheCameraBacksAwayAndTheTokensKeepOffTheWords) {
    // Seconds after the camera has backed away.
    constexpr float LatestStar = 1;
    // Points of a token's picture that may pass over a word unseen: its edge is clear.
    constexpr float TokenRim = 8;
    const ShapedScreen screenShape{GetParam()};
    Launch(GameMode::ShowingChallenge, Rival(20));
    PlayOn({.skill = Skill::Perfect});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    const std::map<std::string, const Node*> countOf{{"Coin", &Results().versusMode->coinsEarned->node()},
                                                     {"Xp", &Results().versusMode->xpEarned->node()},
                                                     {"Rep", &Results().reputationText->node()}};
    std::optional<float> backedAway, starCame;
    std::vector<std::string> over;
    int tokens = 0;
    for (int frame = 0; frame < 60 * 8; ++frame, driver.Step()) {
        const float now = static_cast<float>(frame) / 60;
        if (!backedAway && Results().CameraHasBackedAway()) backedAway = now;
        const Node* star = Results().m_LeftTrickStatus->WinnersStar();
        if (!starCame && star && star->IsActiveInHierarchy()) starCame = now;
        std::set<std::string> thisFrame;
        for (const Particle* token : Instances<Particle>::Active()) {
            if (!token->node().IsInside(Results().node())) continue;
            ++tokens;
            const Bounds2 drawn = token->node().WorldBounds();
            for (const Node* word : WordsUnder({drawn.min + TokenRim, drawn.max - TokenRim})) {
                const Text* text = word->Get<Text>();
                if (word != countOf.at(token->node().name))
                    thisFrame.insert(
                        Format("{0} over \"{1}\"", token->node().name, text ? text->GetText() : word->name));
            }
        }
        for (const std::string& fault : thisFrame)
            if (over.size() < 3) over.push_back(Format("frame {0}: {1}", frame, fault));
    }
    ASSERT_TRUE(backedAway) << "the camera never backed away";
    ASSERT_TRUE(starCame) << "the winner's star never came";
    EXPECT_LE(*starCame - *backedAway, LatestStar) << "seconds after the camera backed away";
    EXPECT_GT(tokens, 0) << "no prize flew";
    EXPECT_THAT(over, testing::IsEmpty());
}

// The buttons side by side under a defeat read at one size, in Portuguese too, where "DE NOVO" beside CONTINUAR shrank
// to fit the narrower button.
TEST_P(ResultsOnEveryShapeTest, TheButtonsOfADefeatReadAtOneSize) {
    const ShapedScreen screenShape{GetParam()};
    for (const std::string language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        Launch(GameMode::ShowingChallenge, Rival(5000));
        PlayOn({.skill = Skill::Good});
        driver.Run("until target MenuButton");
        std::vector<std::pair<std::string, float>> sizes;
        for (Text* label : FindNode("Buttons")->GetAllInChildren<Text>())
            if (label->node().IsActiveInHierarchy() && !label->GetText().empty())
                sizes.emplace_back(label->GetText(), label->Fitted().size);
        ASSERT_GE(sizes.size(), 2u) << language;
        for (const auto& [words, size] : sizes)
            EXPECT_NEAR(size, sizes.front().second, 0.5f)
                << language << ": \"" << words << "\" beside \"" << sizes.front().first << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultsOnEveryShapeTest, testing::ValuesIn(testing_support::ShapesToTheTallest),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string{info.param.name}; });

// The driver's inspect passes the close view in which the columns hide the winner from above the knees down, and fails
// the winner raised until the columns' top cuts through his shins, his shoes still under it.
TEST_F(ResultsTest, TheInspectTellsACleanCutFromOneThroughTheShins) {
    Launch(GameMode::ShowingChallenge, Rival(20));
    PlayOn({.skill = Skill::Perfect});
    driver.Until("the results", [] { return FindComponent<AppGameStatus>() != nullptr; });
    driver.Wait(2);
    ASSERT_FALSE(Results().CameraHasBackedAway());
    EXPECT_THAT(driving::FigureFaults::Find(), testing::IsEmpty());
    Node& body = *Match().actors.front().body;
    bool cut = false;
    for (int step = 0; step < 150 && !cut; ++step) {
        body.SetPosition(body.Position() + Vec3{0, 0.01f, 0});
        cut = testing::PrintToString(driving::FigureFaults::Find()).find("cut through the shins") != std::string::npos;
    }
    EXPECT_TRUE(cut) << "the shins over the columns' top passed";
}

// As the results open, and while the camera backs away to hold both figures, a wider screen shows more to the side of
// the player: a summoned star beside the player stands wholly out of sight or wholly in, rather than poke an arm in at
// the edge or come in cut by it.
TEST_F(ResultsTest, ASummonedStarIsNeverCutByTheScreensEdgeAsTheResultsOpen) {
    constexpr int StarTrick = 170;
    const Challenge challenge{._id = {"bot-id"},
                              .challenger = {.name = "Rita", .level = 3, .score = 20},
                              .tricklist = {StarTrick, 46},
                              .arena = "Marrowquay"};
    for (const Shape& shape : {testing_support::Tablet, testing_support::NotchedPhone, testing_support::Phone}) {
        SCOPED_TRACE(shape.name);
        const ShapedScreen screenShape{shape};
        Launch(GameMode::ShowingChallenge, challenge);
        PlayOn({.skill = Skill::Perfect});
        std::string cut;
        // Until the camera has backed away and the replay has begun.
        for (int frame = 0; frame < 60 * 6 && cut.empty(); ++frame) {
            driver.Step();
            const std::vector<std::string> faults = driving::FigureFaults::Find();
            if (!faults.empty()) cut = Format("{0} at frame {1}", faults.front(), frame);
        }
        EXPECT_EQ(cut, "");
        ASSERT_EQ(Match().actors.size(), 2u);
    }
}

// The replay behind the results plays the whole run again, passes to the star and back included: the camera keeps both
// figures whole in the frame all the while, where it used to turn to the star and leave the player half cut.
TEST_F(ResultsTest, BothFiguresStayWhollyInTheFrameThroughTheReplaysPasses) {
    constexpr int StarTrick = 170;
    struct Case {
        std::vector<int> tricks;
        Shape shape;
    };
    // The star's trick in the middle, first (the match ends on the player's), and last (the match ends turned to it).
    for (const auto& [tricks, shape] : std::initializer_list<Case>{{{46, StarTrick, 47}, testing_support::Phone},
                                                                   {{StarTrick, 46}, testing_support::NotchedPhone},
                                                                   {{46, StarTrick}, testing_support::Phone}}) {
        SCOPED_TRACE(Format("{0} first, {1}", tricks.front(), shape.name));
        const ShapedScreen screenShape{shape};
        driving::OpenExhibition(tricks);
        AwaitMatch();
        PlayToResults(Skill::Good);
        // Until the camera has backed away.
        driver.Wait(4.5f);
        ASSERT_EQ(Match().actors.size(), 2u);
        const Bounds2 screen{{0, 0}, ScreenShape::Size()};
        std::string outside;
        bool starPlayed = false;
        // Longer than the replay of any of these runs.
        for (int frame = 0; frame < 60 * 20 && outside.empty(); ++frame) {
            for (const Actor& actor : Match().actors) {
                const Bounds2 outline = OutlineOnScreen(*actor.body);
                if (!screen.Contains(outline.min) || !screen.Contains(outline.max))
                    outside =
                        Format("{0} from {1} to {2} points across while {3} plays", EnumName(actor.type), outline.min.x,
                               outline.max.x, EnumName(Match().actors[Match().selectedActor].type));
            }
            starPlayed = starPlayed || Match().selectedActor != 0;
            driver.Step();
        }
        EXPECT_EQ(outside, "");
        EXPECT_TRUE(starPlayed) << "the replay never passed to the star";
    }
}

// The winner's star stands over its column's corner, clear of the name beside the face, however long. A name as long
// as a name may be reads whole on two lines over the score, where it was cut to "Kairo Luísa Fer…" on one; a single
// word too long for the column is cut with an ellipsis rather than shrunk past reading.
TEST_F(ResultsTest, TheWinnersStarLeavesALongNameClearAndReadable) {
    struct Case {
        std::string name, shown;
    };
    for (const Case& example : {Case{"Kairo Luísa Fernandes da", "Kairo Luísa\nFernandes da"},
                                Case{"Maximilianofreestylerson", "Maximilianofre\u2026"}}) {
        GameSettings::user->name = example.name;
        Answer(Rival(20), Skill::Perfect);
        GameStatusTricksBehaviour& column = *Results().m_LeftTrickStatus;
        driver.Until("the winner's star", [&column] { return column.m_winnerStar->IsActiveInHierarchy(); });
        driver.Wait(1);
        Text& name = *column.m_playerName;
        const std::string shown = name.GetText();
        EXPECT_EQ(shown, example.shown);
        EXPECT_GE(name.Fitted().size, 26 - 0.5f) << shown;
        const Bounds2 ink = name.WorldInk();
        EXPECT_LE(ink.max.x, column.m_winnerStar->WorldBounds().min.x) << shown;
        // Within the column's top, and over the score's figures, which begin under its ink's top by half its leading.
        const Text& score = *column.m_playerPoint;
        const float leading = (score.style.lineHeight - 1) / 2 * column.m_playerPoint->Fitted().size;
        EXPECT_LE(ink.max.y, column.node().WorldBounds().max.y) << shown;
        EXPECT_GE(ink.min.y, column.m_playerPoint->WorldInk().max.y - leading) << shown << ": over the score's figures";
        TapWhenOffered("MenuButton");
    }
}

// A tall phone has more room than the 9:16 screen that the results were laid out on: the scores and the prizes keep
// to the buttons, and the room left over goes to the star above them.
TEST_F(ResultsTest, OnATallScreenTheScoresAndPrizesSitOnTheButtons) {
    const ShapedScreen tall{testing_support::NotchedPhone};
    Answer(Rival(20), Skill::Perfect);
    driver.Wait(5);
    const float prizes = FindNode("Prizes")->WorldBounds().min.y, buttons = FindNode("Buttons")->WorldBounds().max.y;
    // The prizes' lower edge and the buttons' upper edge, in points from the bottom of a 9:16 screen.
    const float designed = (ScreenHeight - 1618 - 100) - (46 + 136);
    EXPECT_NEAR(prizes - buttons, designed, 1) << "an empty band opens between the prizes and the buttons";
}

// A wider screen than a phone's widens the two columns of scores rather than the floor between them, their sides at
// the look's margin from the screen's, and the prizes' row spans the buttons' width as it does on a phone.
TEST_F(ResultsTest, OnEveryShapeTheScoresShareTheWidthAndThePrizesSpanTheButtons) {
    // A third win in a row would reach the next level, whose news takes the columns' place.
    for (const Shape& shape : {testing_support::Phone, testing_support::Tablet}) {
        SCOPED_TRACE(shape.name);
        const ShapedScreen screenShape{shape};
        Answer(Rival(20), Skill::Perfect);
        driver.Wait(6);
        ASSERT_TRUE(FindNode("LeftColumn") && FindNode("RightColumn") && FindNode("Buttons") && FindNode("Prizes"));
        const Bounds2 left = FindNode("LeftColumn")->WorldBounds(), right = FindNode("RightColumn")->WorldBounds();
        EXPECT_NEAR(right.min.x - left.max.x, kit::Gap, 1) << "points between the columns";
        EXPECT_NEAR(left.min.x, ScreenShape::Width() - right.max.x, 1) << "the pair stands off the middle";
        EXPECT_NEAR(left.min.x, kit::Margin, 1) << "the look's margin beside the columns";
        // A trick's name has the room of its wider row, up to its level.
        const Node& row = *FindNode("TrickRow");
        EXPECT_NEAR(row.FindChild("TrickName")->WorldBounds().max.x, row.FindChild("Level")->WorldBounds().min.x, 1);

        const Bounds2 buttons = FindNode("Buttons")->WorldBounds();
        const Node& prizes = *FindNode("Prizes");
        ASSERT_EQ(prizes.Children().size(), 3u);
        EXPECT_NEAR(prizes.Children().front()->WorldBounds().min.x, buttons.min.x, 1);
        EXPECT_NEAR(prizes.Children().back()->WorldBounds().max.x, buttons.max.x, 1);
    }
}

// A loss pays no prizes, so the scores and tricks take the prizes' row, and no empty band opens above the buttons.
TEST_F(ResultsTest, ALossMovesTheScoresDownIntoThePrizesPlace) {
    Answer(Rival(5000), Skill::Good);
    driver.Wait(5);
    ASSERT_FALSE(Results().versusMode->prizeResults->IsActive());
    const float columns = FindNode("LeftColumn")->WorldBounds().min.y,
                buttons = FindNode("Buttons")->WorldBounds().max.y;
    // The columns' lower edge and the buttons' upper edge, in points from the bottom, less the prizes' row.
    const float designed = (ScreenHeight - 1540) - (46 + 136) - (1618 + 100 - (1560 + 44));
    EXPECT_NEAR(columns - buttons, designed, 1);
}

// Whatever the match, nothing that the results write stands under their buttons: a training match and a level's
// challenge have no prizes' row for their scores to move into.
TEST_F(ResultsTest, NoTextOfTheResultsStandsUnderTheButtons) {
    const auto training = [this] {
        Launch(GameMode::Training);
        PlayToResults(Skill::Perfect);
    };
    const auto levelUp = [this] {
        GameSettings::user->xpWon = 1000;
        Answer(Rival(20), Skill::Perfect);
    };
    const auto loss = [this] { Answer(Rival(5000), Skill::Good); };
    const auto win = [this] { Answer(Rival(20), Skill::Perfect); };
    for (const auto& [kind, play] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"training", training}, {"level's challenge", levelUp}, {"loss", loss}, {"win", win}}) {
        SCOPED_TRACE(kind);
        play();
        driver.Wait(5);
        const Bounds2 buttons = FindNode("Buttons")->WorldBounds();
        for (const Text* text : FindNode("Board")->GetAllInChildren<Text>()) {
            const Bounds2 box = text->node().WorldBounds();
            EXPECT_FALSE(box.Overlaps(buttons))
                << text->node().name << " \"" << text->GetText() << "\" stands under the buttons";
        }
        GameSettings::user->xpWon = 0;
    }
}

TEST_F(ResultsTest, AHostileRecordDoesNoHarm) {
    for (const char* avatar : {"../../../../etc/passwd", "/Avatars/someone", "file:///etc/passwd"}) {
        SCOPED_TRACE(avatar);
        Challenge hostile = Rival(20);
        hostile.tricklist = {9999, 46, -1, 3};
        hostile.arena = "MainMenu";
        hostile.challenger = {.name = std::string(500, 'W'),
                              .avatar = avatar,
                              .actor = {"x,y"},
                              .tricklevel = {-5, 1 << 30},
                              .score = 20,
                              .reputation = 1e30f};
        GameSettings::user->xpWon = 0;
        Accept(hostile);
        TapWhenOffered("StartButton");
        driver.Run("until gone CardShuffle");
        AwaitMatch();
        PlayOn({.skill = Skill::Good});
        driver.Run("until scene GameStatus");
        const SpritePtr designed = Results().m_rightTrickStatus->m_playerImage->sprite;
        driver.Wait(3);
        EXPECT_TRUE(Shows("VICTORY"));
        EXPECT_EQ(Results().m_rightTrickStatus->m_playerImage->sprite, designed);
    }
}

TEST_F(ResultsTest, FiveWinsInARowEarnTheirAchievementAndOneAdvert) {
    SocialManager::Authenticate(nullptr);
    Settle();
    for (int wins = 1; wins <= 5; ++wins) {
        SCOPED_TRACE(wins);
        // Or a level-up challenge would come between.
        GameSettings::user->SetXp(0);
        Answer(Rival(20), Skill::Good);
        EXPECT_EQ(IsUnlocked(AchievmentManager::Achievments::Win3Quick), wins >= 3);
        TapWhenOffered("MenuButton");
        driver.Run("until scene MainMenu");
        EXPECT_EQ(Offers("CloseAdButton"), wins == 5);
        driver.Wait(8);
    }
    EXPECT_FALSE(IsUnlocked(AchievmentManager::Achievments::Win10Quick));
    EXPECT_THAT(Reported("quickChallengeComplete"), testing::HasSubstr(R"("goal":20,"score":30,"result":"Win")"));
}

TEST_F(ResultsTest, TheRematchLessonIsPassedOnlyByAWinAndOffersNoWayOutBefore) {
    TutorialManager::playTutorial = true;
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        Challenge answered = Rival(won ? 90 : 10);
        answered.challenged = PlayerChallenge{.name = "Paulo", .mementos = {3, 3, 3}, .score = 30};
        BaseGameController::isTutorial = true;
        Launch(GameMode::SeeingChallengeResult, answered);
        driver.Run("until scene GameStatus");
        Settle();
        EXPECT_EQ(TutorialManager::IsTutorialAlreadyPlayed("Tutorial RivalRematch"), won);
        EXPECT_EQ(Offers("MenuButton"), won);
        EXPECT_EQ(BaseGameController::isTutorial, !won);
        if (won) break;

        TapWhenOffered("RetryButton");
        driver.Run("until gone GameStatus");
        AwaitMatch();
        EXPECT_EQ(Match().currentMode, GameMode::Challenge);
    }
    EXPECT_TRUE(Sent("MarkAsRead").empty());
}

TEST_F(ResultsTest, TheStreakOfQuickWinsStopsAtTwoAndEndsWithAnythingElse) {
    using enum Enums::ResultTypes;
    std::vector<int> streaks;
    for (const auto result : {Win, Draw, Win, Win, Win, Win, Loss}) {
        AppGameStatus::HandleAchievment(result, {}, true);
        streaks.push_back(Preferences::GetInt("CQ"));
    }
    EXPECT_THAT(streaks, testing::ElementsAre(1, 0, 1, 2, 2, 2, 0));
}

} // namespace
} // namespace QovGameLogic
