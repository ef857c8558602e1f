/*
 * Runs the trial button: it asks `TrialStarManager` how the star stands, shows the face for that
 * status and gives the click its action. A new star, a countdown that ends and a watched video all
 * lead back to `InitializeRefresh`, so the status is asked for again and not worked out here.
 */
#include "game/progression/roster/trial_star_button.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progression/roster/app_crack_manager.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/effects/punch_behaviour.h"

namespace QovGameLogic {

void TrialStarButton::UpdateButton(bool active, ActorList actor) {
    m_actor = actor;
    node().SetActive(active);
    if (active) InitializeRefresh();
}

void TrialStarButton::InitializeRefresh() {
    // Otherwise the countdown of the previous star or status would keep running beside the new
    // one.
    m_countDown.Stop();
    TrialStarManager::IsStarIsLocked(m_actor, [this](auto status, const auto& info) { ShowStatus(status, info.Diff); });
}

void TrialStarButton::ShowStatus(TrialStarManager::StarStatus status, TimeSpan left) {
    using enum TrialStarManager::StarStatus;
    m_watchAdsButton->SetActive(status == WatchAds);
    playButton->SetActive(status == CanPlay);
    LockedPanel->SetActive(status == Blocked);
    m_button->interactable = status != Blocked;
    // The same button serves every status, so without this a click would also run the actions of
    // earlier ones.
    m_button->onClick.Clear();
    m_punch->CancelPunch(true);
    switch (status) {
        case WatchAds: return HandleWatchAds();
        case CanPlay: return HandlePlay(left);
        case Blocked: return HandleBlocked(left);
    }
}

void TrialStarButton::HandleWatchAds() {
    m_punch->DoPunch();
    m_button->onClick.Add(this, Bind(this, &TrialStarButton::WatchAds));
}

void TrialStarButton::HandlePlay(TimeSpan left) {
    m_button->onClick.Add(this, Bind(this, &TrialStarButton::Play));
    m_countDown = StartRoutine(UpdateCountDown(m_countdownPlay, left));
}

void TrialStarButton::HandleBlocked(TimeSpan left) {
    m_countDown = StartRoutine(UpdateCountDown(m_countdownBlocked, left));
}

Routine TrialStarButton::UpdateCountDown(Ref<Text> text, TimeSpan left) {
    // It waits even with no time left, or the refresh would start it again without end.
    do {
        // With three seconds left it shows 3, 2 and 1, a real second each, and then refreshes.
        text->SetText(CountDownManager::FormatDateWithToTalHours(left));
        left = left - TimeSpan::FromSeconds(1);
        co_await RealSeconds(1);
    } while (left > TimeSpan{});
    // The routine lets go of its own handle first, or the `Stop` in `InitializeRefresh` would be
    // aimed at the routine that is making the call.
    m_countDown = {};
    InitializeRefresh();
}

void TrialStarButton::WatchAds() {
    // The event is sent even when the video was not watched to the end or the button is gone. Only
    // a watched video goes on, straight into the match.
    TrialStarManager::WatchAds(m_actor, Keep(this, [this](bool watched) {
                                   AnalyticsController::CustomEvent("QovStar", "Try");
                                   if (!watched || IsDestroyed()) return;
                                   InitializeRefresh();
                                   Play();
                               }));
}

void TrialStarButton::Play() {
    roster->PlayReceivingChallengeMode();
}

} // namespace QovGameLogic
