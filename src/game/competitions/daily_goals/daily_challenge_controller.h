#pragma once

#include "game/prelude.h"

#include "game/competitions/daily_goals/task_data.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

class DailyChallengePopup;
class TaskDataUI;

/// Up to four goals a day, drawn from the title data "availableDailyTasks". Any part of the game reports progress by a
/// goal's name; each finished goal is a season point. Online only.
///
/// The state is static, so that the season screen, the rows, the match, the results, the bags and the store reach it
/// without an instance. One instance, on the main menu, starts it and drives its countdown.
class DailyChallengeController : public Component {
public:
    static constexpr const char* DAILY_CHALLENGES = "dailyChallenges";
    static constexpr int MaxTasks = 4;

    /// The catalogue; unset until a controller has started, which differs from an empty one.
    static inline std::optional<std::vector<TaskData>> baseTaskList;
    static inline const StartState baseTaskListAtStart{baseTaskList};
    static inline std::vector<TaskData> taskList;
    static inline const StartState taskListAtStart{taskList};
    static inline TimeSpan challengeTimeSpan;
    static inline const StartState challengeTimeSpanAtStart{challengeTimeSpan};
    /// The real time of the next tick; `ImmediateTick` makes the next call tick at once.
    static constexpr double ImmediateTick = 1.0;
    static inline double challengeTimer = ImmediateTick;
    static inline const StartState challengeTimerAtStart{challengeTimer};
    static inline bool isChallengeTimeLeftLoaded = false;
    static inline const StartState isChallengeTimeLeftLoadedAtStart{isChallengeTimeLeftLoaded};
    /// What every countdown label shows.
    static inline std::string timerText;
    static inline const StartState timerTextAtStart{timerText};

    /// The controller of the menu that is open, if any.
    static DailyChallengeController* Instance() { return m_instance; }

    static void TaskCompletion(const std::string& taskIdentifier, int quantity);
    /// The same for each entry, in order.
    static void TaskCompletion(const std::map<std::string, int>& tasks);

    /// Draws today's goals. Before a controller has read the catalogue it draws nothing and saves nothing, so that
    /// the goals are drawn when one next starts.
    static void RandomizeDailyChallengeTasks();
    static void LoadChallenges();
    static void SaveChallenges();
    /// Ticks the countdown, at most once a real second however many call it.
    static void DoUpdate();

    /// Open the season screen, with today's goals. For buttons.
    static void OpenPopup();
    void OpenPop() { OpenPopup(); }

    /// Claims that no screen offers: the live prize of a goal is its season point.
    static void GrantGem(const std::string& identifier, TaskDataUI* row);
    static void FinishBagGrant(const std::string& identifier, TaskDataUI* row);
    static void UpdateUserTimeStamp(Action callback);
    static void ResetDailyChallengeTasks();
    static void CleanTaskList() { taskList.clear(); }
    void CleanTaskUI();

    void HandleInitialize(int level);

    void Wake() override;
    void Start() override;
    void Update() override;

    Ref<Text> challengeTimeLabel;
    Ref<DailyChallengePopup> popupContainer;

private:
    Routine Begin();
    /// Writes the caption again in the language that the player has just chosen.
    void Relocalize();
    void FollowDay();
    static void StartCountDown();
    static void VerifyAndAddCompleted(int quantity, TaskData* task);
    static TaskData* FindTask(const std::string& identifier);
    static void MarkRewarded(const std::string& identifier, TaskDataUI* row);

    static inline Ref<DailyChallengeController> m_instance;
    static inline const StartState m_instanceAtStart{m_instance};
    /// The key of `timerText` while it is a word and not a countdown.
    static inline std::string m_timerKey;
    static inline const StartState m_timerKeyAtStart{m_timerKey};
    /// The countdown has run out, or found the reset already due.
    static inline bool m_dayIsOver = false;
    static inline const StartState m_dayIsOverAtStart{m_dayIsOver};
    /// The end of the day that the reset was asked to follow.
    static inline std::optional<DateTime> m_resetAskedFor;
    static inline const StartState m_resetAskedForAtStart{m_resetAskedFor};
    static inline double m_resetAskedAt = 0;
    static inline const StartState m_resetAskedAtAtStart{m_resetAskedAt};
};

} // namespace QovGameLogic
