/*
 * Turns the answer of a bonus check into a visible banner and runs its countdown. A successful
 * answer fills both widgets, shows the strip and starts a routine that sends the same time text to
 * strip and pop-up. Clicking the strip opens the pop-up, and clicking the pop-up closes it.
 */
#include "game/competitions/bonus_event/live_ops_banner_controller.h"

#include "base/wall_clock.h"
#include "game/backend/server_clock.h"
#include "game/competitions/bonus_event/base_live_ops_ui.h"
#include "game/data/time/count_down_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void LiveOpsController::Wake() {
    node().SetActive(false);
}

void LiveOpsController::OnBonusChecked(LiveOpsManager::LiveOpsStatus status, const std::optional<LiveOpsBonus>& bonus) {
    if (status != LiveOpsManager::LiveOpsStatus::Success || !bonus) {
        if (Scenes::IsPresent(SCENE_NAME)) Scenes::Unload(SCENE_NAME);
        return;
    }
    m_bar->InitializeUI(*bonus, Bind(this, &LiveOpsController::OnLiveOpsBarClicked));
    m_popUp->InitializeUI(*bonus, Bind(this, &LiveOpsController::OnPopUpClicked));
    m_bar->node().SetActive(true);
    StartRoutine(Timer());
}

void LiveOpsController::OnLiveOpsBarClicked() {
    // The pop-up does not listen for language changes while it is disabled, so its texts are
    // refreshed before it is shown.
    m_popUp->UpdateLocalize();
    m_popUp->node().SetActive(true);
}

void LiveOpsController::OnPopUpClicked() {
    m_popUp->node().SetActive(false);
}

Routine LiveOpsController::Timer() {
    // An hour past the coming midnight, less that hour again: the time left to midnight UTC.
    const DateTime target = WallClock::UtcNow().Date().AddDays(1).AddHours(1);
    std::optional<TimeSpan> left;
    ServerClock::GetTimeDiff(Guard(this, [&left](const CountDownManager::CountDownInfo& info) { left = info.Diff; }),
                             target);
    const auto answered = [&left] { return left.has_value(); };
    co_await Until(answered);
    // At 22:30 UTC the target is 01:00 tomorrow and the difference 2:30, which leaves 1:30 here.
    TimeSpan remaining = *left - TimeSpan::FromHours(1);
    while (remaining > TimeSpan{}) {
        // The second is taken off before the text is written: 3 seconds left show as 2, 1 and 0,
        // and then the strip is hidden.
        remaining = remaining - TimeSpan::FromSeconds(1);
        ShowTimeLeft(remaining);
        co_await RealSeconds(1);
    }
    m_bar->HandleClockFinished();
}

void LiveOpsController::ShowTimeLeft(TimeSpan left) {
    const std::string text = Localized("Ends in", CountDownManager::FormatDate(left));
    m_bar->UpdateTimer(text);
    m_popUp->UpdateTimer(text);
}

} // namespace QovGameLogic
