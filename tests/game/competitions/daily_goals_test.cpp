/*
 * Checks the daily goals through the static state of DailyChallengeController. Before each test
 * the fixture starts the game, passes the lesson levels, sets a catalogue of goals and draws the
 * day's list from it. The tests then report progress with TaskCompletion and read the outcome from
 * the list in memory, its saved copy in Preferences, the analytics log and the service's season
 * record. A finished goal is paid through the service, so points are read after Settle.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/daily_goals/task_data_ui.h"
#include "game/kit/kit.h"
#include "platform/analytics/analytics_log.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using Goals = DailyChallengeController;
using platform::Preferences;

// Progress and the flags keep their defaults, so a first report of 12 reads back as 12.
TaskData Goal(std::string name, int target, bool enabled = true) {
    return {.Name = std::move(name), .QuantityToComplete = target, .IsEnable = enabled};
}

class DailyGoals : public GameTest {
protected:
    void SetUp() override {
        Start();
        PassLessonLevels();
        // The catalogue has to be in place before the draw reads it. Three of its goals are
        // enabled, fewer than the four that a draw takes, so all three are in the day's list
        // whatever the random order and tests can ask for them by name.
        Goals::baseTaskList = {Goal("Daily_PerformJuggle", 30), Goal("Daily_PerformHead", 5), Goal("OpenBag", 1),
                               Goal("Daily_PerformStall", 3, false)};
        Goals::RandomizeDailyChallengeTasks();
    }

    // The name must be among today's goals, as the search result is dereferenced unchecked. The
    // reference points into taskList, so it must not be kept across another draw.
    static const TaskData& Today(const std::string& name) {
        return *std::ranges::find(Goals::taskList, name, &TaskData::Name);
    }
    // A missing record reads as an empty list, just like a saved empty one; tests that must tell
    // the two apart ask HasKey.
    static std::vector<TaskData> Stored() {
        return ParseRecord<std::vector<TaskData>>(Preferences::GetString(Goals::DAILY_CHALLENGES))
            .value_or(std::vector<TaskData>{});
    }
    // Read from the service's record and not from the game's own copy; it is 0 while the player
    // has no season record.
    static int SeasonPoints() {
        const Json records = Call("GetPlayerSeason")["PlayerPrizes"];
        return records.Size() ? records[0]["Points"].AsInt() : 0;
    }
    static std::size_t EventCount(std::string_view name) {
        return platform::AnalyticsLog::Recent(platform::AnalyticsService::Engine, name).size();
    }
};

TEST_F(DailyGoals, TheDrawTakesEveryEnabledGoalUpToFour) {
    EXPECT_EQ(Goals::taskList.size(), 3u);
    EXPECT_EQ(Stored().size(), 3u);
    EXPECT_TRUE(std::ranges::none_of(Goals::taskList, [](const TaskData& task) { return !task.IsEnable; }));

    // Three enabled goals and two more make five, one above the limit of four.
    Goals::baseTaskList->insert(Goals::baseTaskList->end(),
                                {Goal("Daily_PerformKnee", 2), Goal("Daily_PerformHeel", 2)});
    Goals::RandomizeDailyChallengeTasks();
    EXPECT_EQ(Goals::taskList.size(), 4u);

    Goals::baseTaskList = std::vector{Goal("Daily_PerformKnee", 2, false)};
    Goals::RandomizeDailyChallengeTasks();
    EXPECT_TRUE(Goals::taskList.empty());
    // A report for a goal outside the list must neither fail nor add it.
    Goals::TaskCompletion("Daily_PerformKnee", 5);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(DailyGoals, ADrawBeforeTheCatalogueIsReadSavesNothing) {
    // The draw in SetUp has already saved a list, which would hide whether this one saves.
    Preferences::DeleteKey(Goals::DAILY_CHALLENGES);
    Goals::baseTaskList.reset();
    Goals::RandomizeDailyChallengeTasks();
    EXPECT_FALSE(Preferences::HasKey(Goals::DAILY_CHALLENGES)) << "an empty list would stand for the whole day";
}

TEST_F(DailyGoals, AFinishedGoalIsCappedAndEarnsOneSeasonPoint) {
    Goals::TaskCompletion("Daily_PerformJuggle", 12);
    EXPECT_EQ(Today("Daily_PerformJuggle").CurrentQuantityToCompletion, 12);
    EXPECT_FALSE(Today("Daily_PerformJuggle").Completed);

    // 12 and 100 would make 112, which is capped at the target of 30.
    Goals::TaskCompletion("Daily_PerformJuggle", 100);
    Settle();
    const TaskData& done = Today("Daily_PerformJuggle");
    EXPECT_EQ(done.CurrentQuantityToCompletion, 30);
    EXPECT_TRUE(done.Completed && done.Rewarded);
    EXPECT_EQ(SeasonPoints(), 1);

    // Counted after the goal is finished, so that only the extra report below could raise it.
    const std::size_t reports = EventCount("Uncompleted Goal ");
    Goals::TaskCompletion("Daily_PerformJuggle", 5);
    Settle();
    EXPECT_EQ(SeasonPoints(), 1) << "paid twice";
    EXPECT_EQ(EventCount("Uncompleted Goal "), reports);
    EXPECT_EQ(Stored().front().Name, Goals::taskList.front().Name);
}

TEST_F(DailyGoals, AReportOfNothingIsStillReportedAndSaved) {
    Preferences::DeleteKey(Goals::DAILY_CHALLENGES);
    Goals::SaveChallenges();
    const std::size_t reports = EventCount("Uncompleted Goal ");
    Goals::TaskCompletion("Daily_PerformHead", 0);
    EXPECT_EQ(EventCount("Uncompleted Goal "), reports + 1);
    EXPECT_EQ(Today("Daily_PerformHead").CurrentQuantityToCompletion, 0);
    EXPECT_TRUE(Preferences::HasKey(Goals::DAILY_CHALLENGES));
}

TEST_F(DailyGoals, TheMatchReportCountsOnlyTodaysGoals) {
    // Stall is disabled in the catalogue, and Swipe and Knee are not in it; their counts must be
    // dropped without adding a goal.
    Goals::TaskCompletion({{"Daily_PerformJuggle", 4},
                           {"Daily_PerformHead", 2},
                           {"Daily_PerformStall", 3},
                           {"Daily_PerformSwipe", 1},
                           {"Daily_PerformKnee", 9}});
    EXPECT_EQ(Today("Daily_PerformJuggle").CurrentQuantityToCompletion, 4);
    EXPECT_EQ(Today("Daily_PerformHead").CurrentQuantityToCompletion, 2);
    EXPECT_EQ(std::ranges::count(Goals::taskList, "Daily_PerformStall", &TaskData::Name), 0);
}

TEST_F(DailyGoals, BelowTheirLevelGoalsNeitherCountNorCountDown) {
    // SetUp passed the lessons, so the level is put back below the one where goals open. One bag
    // would otherwise finish OpenBag.
    GameSettings::user->SetLevel(2);
    Goals::TaskCompletion("OpenBag", 1);
    EXPECT_FALSE(Today("OpenBag").Completed);
    EXPECT_EQ(SeasonPoints(), 0);

    Node& menu = Node::CreatePersistent("Menu");
    menu.Add<DailyChallengeController>();
    Settle();
    EXPECT_EQ(Goals::timerText, "Locked");
}

TEST_F(DailyGoals, TheCountdownShowsNoDaysAndRestsAtNought) {
    // One tick leaves 25:59:59, which is a day and 01:59:59, and the day is dropped. ImmediateTick
    // makes the next update count at once.
    Goals::challengeTimeSpan = TimeSpan::FromHours(26);
    Goals::challengeTimer = Goals::ImmediateTick;
    Goals::isChallengeTimeLeftLoaded = true;
    Goals::DoUpdate();
    EXPECT_EQ(Goals::timerText, "01:59:59");
    Goals::DoUpdate();
    EXPECT_EQ(Goals::timerText, "01:59:59") << "twice in one second";

    Goals::challengeTimeSpan = TimeSpan::FromSeconds(2);
    // Each pass waits just over a second so that the next update may tick. Four updates outlast
    // the two seconds left, so the last must hold at nought.
    for (int second = 0; second < 4; ++second, driver.Wait(1.01f)) Goals::DoUpdate();
    EXPECT_EQ(Goals::timerText, "00:00:00");
}

TEST_F(DailyGoals, ARowShowsItsProgressAndOnlyKnownPrizes) {
    Node& list = Node::CreatePersistent("List");
    TaskDataUI& row = TaskDataUI::Create(list);
    const SpritePtr templateIcon = row.iconImage->sprite;
    TaskData task = Goal("Daily_PerformHead", 5);
    task.CurrentQuantityToCompletion = 3;
    // No prize has this id, so the icon must stay the template's.
    task.RewardId = 99;
    row.Initialize(task);
    EXPECT_EQ(row.QuantityText->GetText(), "3 / 5");
    EXPECT_FLOAT_EQ(row.FillBar->fillAmount, 0.6f);
    EXPECT_TRUE(row.FillBar->node().IsActive());
    EXPECT_FALSE(row.checkBox->node().Parent()->IsActive());
    EXPECT_EQ(row.iconImage->sprite, templateIcon);

    // RewardId counts into this table from nought: 0 is a special bag, for which the row keeps its
    // template icon, and 1 is gems.
    GameSettings::gameConfig["dailyGoalPrizeTable"] = R"([{"reward": {"type": "bag", "bagType": "special"}},
                                                          {"reward": {"type": "gem"}}])";
    task.RewardId = 0;
    task.CurrentQuantityToCompletion = 5;
    task.Completed = task.Rewarded = true;
    row.Initialize(task);
    EXPECT_EQ(row.iconImage->sprite, templateIcon);
    EXPECT_FALSE(row.FillBar->node().IsActive());
    EXPECT_TRUE(row.checkBox->node().Parent()->IsActive());
    EXPECT_EQ(row.checkBox->sprite, row.checkBoxOn);

    task.RewardId = 1;
    row.Initialize(task);
    EXPECT_EQ(row.iconImage->sprite, row.gemIcon);
}

} // namespace
} // namespace QovGameLogic
