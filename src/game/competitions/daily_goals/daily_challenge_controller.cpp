/*
 * Draws the daily goals, counts progress on them and keeps them as JSON under one preferences key.
 * The menu's instance waits for the player, reads the catalogue, then loads the saved goals or
 * draws new ones and starts a countdown from the server's answer. When the countdown runs out,
 * FollowDay asks for the daily reset and initialises again once the player's daily timestamp has
 * changed. Progress arrives through the static TaskCompletion, which rereads the saved list before
 * it changes and saves it.
 */
#include "game/competitions/daily_goals/daily_challenge_controller.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/backend_controller.h"
#include "game/backend/server_clock.h"
#include "game/competitions/daily_goals/daily_challenge_popup.h"
#include "game/competitions/daily_goals/daily_reset.h"
#include "game/competitions/daily_goals/task_data_ui.h"
#include "game/competitions/seasons/season_controller.h"
#include "game/competitions/seasons/season_manager.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"

namespace QovGameLogic {

namespace {

using platform::Preferences;

constexpr double ResetRetrySeconds = 60;

bool IsOffline() {
    return AppEventsController::OfflineMode();
}

void SendAssigned(const std::vector<TaskData>& tasks) {
    AnalyticsData data;
    for (std::size_t index = 0; index < tasks.size(); ++index)
        data.push_back({Format("Goal{0}", index), tasks[index].Name});
    AnalyticsController::CustomEvent("Goal", "Assigned Goal", std::move(data));
}

} // namespace

void DailyChallengeController::Wake() {
    // A second controller gives way to the one already registered, so that a single instance
    // drives the countdown.
    if (m_instance && !m_instance.Is(this)) return node().Destroy();
    m_instance = this;
}

void DailyChallengeController::Start() {
    if (IsOffline()) return;
    LocalizationManager::OnLanguageChanged().Add(this, Bind(this, &DailyChallengeController::Relocalize));
    StartRoutine(Begin());
}

void DailyChallengeController::Relocalize() {
    // An empty key means that the caption is a countdown, which the next tick writes anyway.
    if (!m_timerKey.empty()) timerText = Localized(m_timerKey);
    if (challengeTimeLabel) challengeTimeLabel->SetText(timerText);
}

Routine DailyChallengeController::Begin() {
    // A menu that is opened first waits for the start-up to load the player.
    while (!MockData::alreadyLoaded) co_await NextFrame();
    // The profile's list drops listeners whose owner has gone, so each menu that comes adds itself once.
    GameSettings::user->OnChangeLevelCallback.Add(this, [this](int level) { HandleInitialize(level); });
    // Must come before HandleInitialize, which may draw goals from it. Unreadable data becomes an
    // empty list and not an unset one, so a draw then goes ahead with no goals.
    baseTaskList = TryFromJson<std::vector<TaskData>>(GameSettings::Config("availableDailyTasks"))
                       .value_or(std::vector<TaskData>{});
    taskList.clear();
    HandleInitialize(GameSettings::user->level());
}

void DailyChallengeController::Update() {
    if (IsOffline()) return;
    DoUpdate();
    if (challengeTimeLabel) challengeTimeLabel->SetText(timerText);
    FollowDay();
}

void DailyChallengeController::FollowDay() {
    if (!GameSettings::user || GameSettings::user->level() < Constants::DailyGoalsLevel()) return;
    if (m_resetAskedFor) {
        // The reset has drawn the new goals: count down to the next one, and let the seasons look again.
        if (GameSettings::user->dailyTimestamp == *m_resetAskedFor) {
            // The service did not answer, or its day had not ended yet.
            if (Time::RealNow() > m_resetAskedAt + ResetRetrySeconds) m_resetAskedFor.reset(), m_dayIsOver = true;
            return;
        }
        m_resetAskedFor.reset();
        HandleInitialize(GameSettings::user->level());
        SeasonManager::NeedToVerify = true;
        SeasonManager::VerifyCallback();
    } else if (m_dayIsOver) {
        // Otherwise a game left open past midnight keeps the old goals until it starts again.
        m_dayIsOver = false;
        // Noted before the reset is asked for, because a timestamp that differs from this one is
        // the sign that the reset has gone through.
        m_resetAskedFor = GameSettings::user->dailyTimestamp;
        m_resetAskedAt = Time::RealNow();
        RunDailyResetIfDue();
    }
}

void DailyChallengeController::HandleInitialize(int level) {
    if (IsOffline()) return;
    // Stops the ticks until the server's answer arrives, so that an old countdown cannot overwrite
    // the new caption.
    isChallengeTimeLeftLoaded = false;
    m_timerKey = level < Constants::DailyGoalsLevel() ? "CLOSED" : "LOADING";
    timerText = Localized(m_timerKey);
    if (level >= Constants::DailyGoalsLevel()) {
        StartCountDown();
        LoadChallenges();
    }
    if (challengeTimeLabel) challengeTimeLabel->SetText(timerText);
}

void DailyChallengeController::StartCountDown() {
    ServerClock::GetTimeDiff(
        [](const CountDownManager::CountDownInfo& info) {
            // When the end of the day has already passed, no countdown starts: the caption keeps
            // its word, and FollowDay sees the flag and asks for the reset.
            m_dayIsOver = info.IsPassed;
            if (info.IsPassed) return;
            challengeTimeSpan = info.Diff;
            challengeTimer = ImmediateTick;
            isChallengeTimeLeftLoaded = true;
        },
        GameSettings::user->dailyTimestamp);
}

void DailyChallengeController::DoUpdate() {
    if (!isChallengeTimeLeftLoaded) return;
    const double now = Time::RealNow();
    if (challengeTimer != ImmediateTick && now < challengeTimer) return;
    // A tick comes late when the game was in the background: the seconds missed count all the same.
    const double missed = challengeTimer == ImmediateTick ? 0 : std::floor(now - challengeTimer);
    challengeTimer = now + 1;
    const TimeSpan& left = challengeTimeSpan;
    if (left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1) return;
    // Held at zero, since a long time in the background can take off more than was left.
    challengeTimeSpan = std::max(TimeSpan(), challengeTimeSpan - TimeSpan::FromSeconds(1 + missed));
    if (challengeTimeSpan <= TimeSpan()) m_dayIsOver = true;
    // The days are neither shown nor counted: the reset is never a day away.
    timerText = CountDownManager::FormatDate(challengeTimeSpan);
    m_timerKey.clear();
}

void DailyChallengeController::LoadChallenges() {
    if (!Preferences::HasKey(DAILY_CHALLENGES)) return RandomizeDailyChallengeTasks();
    // A record that cannot be read leaves the list in memory as it is.
    taskList = ParseRecord<std::vector<TaskData>>(Preferences::GetString(DAILY_CHALLENGES)).value_or(taskList);
}

void DailyChallengeController::RandomizeDailyChallengeTasks() {
    if (!baseTaskList) return Log::Info("DAILY CHALLENGE: the goals are drawn when the menu has read them");
    std::vector<std::pair<std::string, TaskData>> keyed;
    for (const TaskData& task : *baseTaskList) {
        // A random key for each enabled goal, sorted below, shuffles the catalogue without
        // repeating an entry. Seven enabled goals give four for the day, and three give all three.
        if (task.IsEnable) keyed.emplace_back(Random::Shared().Guid(), task);
    }
    std::ranges::sort(keyed, {}, &std::pair<std::string, TaskData>::first);
    taskList.clear();
    for (const auto& [key, task] : keyed) {
        if (taskList.size() == MaxTasks) break;
        taskList.push_back(task);
    }
    SendAssigned(taskList);
    SaveChallenges();
}

void DailyChallengeController::SaveChallenges() {
    Preferences::DeleteKey(DAILY_CHALLENGES);
    CountDownManager::AddToRemove(DAILY_CHALLENGES);
    Preferences::SetString(DAILY_CHALLENGES, ToJson(taskList).Dump());
    Preferences::Save();
}

// The pointer leads into taskList, so it must not be kept across a load or a new draw. Null when
// the goal is not one of today's.
TaskData* DailyChallengeController::FindTask(const std::string& identifier) {
    const auto task = std::ranges::find(taskList, identifier, &TaskData::Name);
    return task == taskList.end() ? nullptr : &*task;
}

void DailyChallengeController::TaskCompletion(const std::string& taskIdentifier, int quantity) {
    TaskCompletion(std::map<std::string, int>{{taskIdentifier, quantity}});
}

void DailyChallengeController::TaskCompletion(const std::map<std::string, int>& tasks) {
    if (IsOffline() || taskList.empty()) return;
    // Another screen may have saved since this list was read.
    LoadChallenges();
    for (const auto& [name, quantity] : tasks) {
        // Callers may report any name; those that are not among today's goals are ignored.
        if (TaskData* task = FindTask(name)) VerifyAndAddCompleted(quantity, task);
    }
}

void DailyChallengeController::VerifyAndAddCompleted(int quantity, TaskData* task) {
    if (IsOffline() || !task) return;
    // A completed goal takes no more progress.
    if (!task->Completed) {
        task->AddTasksCompleted(quantity);
        AnalyticsController::CustomEvent("Goal", "Uncompleted Goal ",
                                         {{"Objective", task->Name},
                                          {"TotalAlreadyCompleted", task->CurrentQuantityToCompletion},
                                          {"TotalToComplete", task->QuantityToComplete}});
    }
    if (!task->Completed || task->Rewarded) return SaveChallenges();
    // Marked and saved before the season prize is added, so that later reports for this goal
    // return above and it earns its point once. A goal stored as completed but not yet rewarded
    // still gets its point at the next report.
    task->Rewarded = true;
    AnalyticsController::CustomEvent("Goal", "CompletedGoal", {{"Objective", task->Name}});
    SaveChallenges();
    SeasonManager::AddSeasonPrize({});
}

void DailyChallengeController::OpenPopup() {
    if (!IsOffline()) SeasonController::Show({});
}

void DailyChallengeController::MarkRewarded(const std::string& identifier, TaskDataUI* row) {
    if (TaskData* task = FindTask(identifier)) task->Rewarded = true;
    if (row) row->ShowRewarded();
    SaveChallenges();
}

void DailyChallengeController::GrantGem(const std::string& identifier, TaskDataUI* row) {
    // The answer comes after this method has returned, so the row is held through a Ref, and
    // MarkRewarded checks it before use.
    const Ref<TaskDataUI> kept{row};
    const auto failed = [] {
        AlertBox::Alert(Localized("ErrorFetchingDailyPrizeAlertTitle"), Localized("ErrorFetchingDailyPrizeAlertText"),
                        AlertBox::ALERT_OK, {}, {}, {}, false, AlertPicture::Problem);
    };
    const auto granted = [identifier, kept, failed](const protocol::DailyTaskGemReply* reply) {
        // Null after the watchdog's alert, which has said so.
        if (!reply) return;
        if (reply->Status == "ok") {
            ProfileView::Refresh();
            MarkRewarded(identifier, kept);
        } else if (reply->Status == "maxDailyTaskReached") {
            // Reaching the limit is logged only; the player gets an alert for other refusals and
            // for failed calls.
            Log::Info("DAILY CHALLENGE: maxDailyTaskReached");
        } else {
            failed();
        }
    };
    BackendController::Call(protocol::functions::GiveDailyTaskGem, granted, true,
                            [failed](const ErrorReply&) { failed(); });
}

void DailyChallengeController::FinishBagGrant(const std::string& identifier, TaskDataUI* row) {
    MarkRewarded(identifier, row);
}

void DailyChallengeController::UpdateUserTimeStamp(Action callback) {
    BackendController::Call(protocol::functions::UpdateUserTimestamp,
                            [callback = std::move(callback)](const std::int64_t*) {
                                // The reply's value is not used: the caller learns only that the
                                // call has come back.
                                if (callback) callback();
                            });
}

void DailyChallengeController::ResetDailyChallengeTasks() {
    // If the catalogue has not been read, the draw returns early: the list stays empty and the
    // saved record is untouched.
    taskList.clear();
    RandomizeDailyChallengeTasks();
}

void DailyChallengeController::CleanTaskUI() {
    // Removes the rows only; the goals themselves stay in taskList.
    if (popupContainer && popupContainer->taskListParent) popupContainer->taskListParent->DestroyChildren();
}

} // namespace QovGameLogic
