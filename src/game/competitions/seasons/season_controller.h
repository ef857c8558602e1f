#pragma once

#include "game/prelude.h"

#include "game/competitions/seasons/season_manager.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

class CountdownUI;
class DailyChallengePopup;
namespace kit {
class BarView;
}

/// The season screen: the track of prizes, the points on it, two countdowns and today's goals.
class SeasonController : public Component {
public:
    static constexpr const char* SceneName = "Season";
    /// Of the note that stands in the goals' place before their level, when the screen leaves it no more room.
    static constexpr float LockedNoteHeight = 220;

    /// `callback` runs once the screen has drawn the season, or has failed to.
    static void Show(Action callback);
    static void Hide();
    void Close() { Hide(); }

    /// Builds the goal list again.
    void HandleTasks();

    void Start() override;

    Ref<DailyChallengePopup> m_dailyChallengeTasks;
    Ref<Text> m_seasonName;
    Ref<Node> m_seasonPrizeParent;
    Ref<kit::BarView> m_seasonSlider;
    Ref<CountdownUI> m_countDown, m_countDownDailyGoals;
    Ref<Text> m_points;

private:
    static inline Action m_finishLoading;
    static inline const StartState m_finishLoadingAtStart{m_finishLoading};

    static void Finish();
    void BuildTasks();
    static void AddLockedNote(Node& list);
    void Draw(const SeasonModel& season, const AddSeasonPrizeResult& records);
    void DrawPrizes(const SeasonModel& season, int points);
    Routine SeasonCountDown(DateTime end);
    Routine DailyGoalsCountDown(DateTime end);
};

} // namespace QovGameLogic
