#pragma once

#include "game/prelude.h"

#include "game/progression/stars/trial_star_manager.h"

namespace nd {
class Button;
class Text;
} // namespace nd

namespace QovGameLogic {

class AppCrackManager;
class PunchBehaviour;

/// Under a star that the player does not own: a video to try it, the time left to play it, or the wait until the next
/// trial.
class TrialStarButton : public Component {
public:
    void UpdateButton(bool active, ActorList actor);

    Ref<Node> m_watchAdsButton, playButton, LockedPanel;
    Ref<Text> m_countdownPlay, m_countdownBlocked;
    Ref<PunchBehaviour> m_punch;
    Ref<Button> m_button;
    Ref<AppCrackManager> roster;

private:
    void InitializeRefresh();
    void ShowStatus(TrialStarManager::StarStatus status, TimeSpan left);
    void HandleWatchAds();
    void HandlePlay(TimeSpan left);
    void HandleBlocked(TimeSpan left);
    Routine UpdateCountDown(Ref<Text> text, TimeSpan left);
    void WatchAds();
    void Play();

    ActorList m_actor = ActorList::Default;
    RoutineHandle m_countDown;
};

} // namespace QovGameLogic
