/*
 * Keeps an energy display in step with the energy manager. Wake shows what the manager already
 * holds and asks for a refresh; the answer redraws the display and, if a point is due, starts a
 * countdown. The countdown ends in another refresh, so the cycle goes on by itself. Subclasses
 * draw through HandleFinishRefresh and UpdateCountDown.
 */
#include "game/progression/energy/base_energy_ui_behaviour.h"

#include "game/backend/server_clock.h"
#include "game/kit/kit.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/notifications/push_notification_controller.h"

namespace QovGameLogic {

namespace {

constexpr int EnergyFullNotification = 19;

} // namespace

void BaseEnergyUIBehaviour::Wake() {
    if (EnergyManager::instance()->IsDisabled()) return node().SetActive(false);
    HandleFinishRefresh();
    InitializeRefresh();
}

void BaseEnergyUIBehaviour::OnEnable() {
    EnergyManager::instance()->OnRefillCompleted.Add(this, [this] { OnRefill(); });
}

void BaseEnergyUIBehaviour::OnDisable() {
    // Balances OnEnable, so that the manager does not keep a callback that captures a disabled
    // widget.
    EnergyManager::instance()->OnRefillCompleted.RemoveOwner(this);
}

void BaseEnergyUIBehaviour::InitializeRefresh() {
    const auto show = [this] {
        HandleFinishRefresh();
        HandleEnergy();
    };
    EnergyManager::instance()->RefreshEnergy(Guard(this, show), ShowLoadingOnRefresh);
}

void BaseEnergyUIBehaviour::HandleEnergy() {
    const EnergyManager& energy = *EnergyManager::instance();
    if (!energy.RechargeEnergy) return;
    PushNotificationController& reminders = *PushNotificationController::Instance();
    if (energy.Energy >= energy.RechargeEnergy->RechargeMax)
        return reminders.ScheduleLocalNotification(EnergyFullNotification);

    reminders.UnScheduleLocalNotification(EnergyFullNotification);
    ServerClock::GetServerTime(Guard(this, [this, due = energy.RechargeEnergy->RechargeTime](DateTime now) {
        // An earlier countdown is stopped first, so that two do not write to the same display.
        m_timerRoutine.Stop();
        if (due > now) m_timerRoutine = StartRoutine(CountDown(due - now));
    }));
}

Routine BaseEnergyUIBehaviour::CountDown(TimeSpan left) {
    // The last step may be a partial second: 2.5 seconds left gives updates at 2.5, 1.5 and 0.5,
    // and the refresh comes after 3 seconds, past the due time rather than before it.
    for (; left > TimeSpan{}; left -= TimeSpan::FromSeconds(1)) {
        UpdateCountDown(left);
        co_await RealSeconds(1);
    }
    InitializeRefresh();
}

void BaseEnergyUIBehaviour::ShowPips(Node& row, float pipSize) {
    constexpr Color Spent = Color::Hex(0x6A5CC0);
    row.DestroyChildren();
    for (int pip = 0; pip < Pips; ++pip) {
        // With an energy of 3, bolts 0 to 2 are filled; an energy above 5 still shows five.
        const bool filled = pip < EnergyManager::instance()->Energy;
        Image& bolt = kit::Picture(row, {.name = filled ? "FilledPip" : "EmptyPip",
                                         .place = Place::Size(pipSize, pipSize),
                                         .sprite = kit::BoltSprite(),
                                         .tint = filled ? kit::White : Spent});
        bolt.greyness = filled ? 0 : 1;
    }
}

} // namespace QovGameLogic
