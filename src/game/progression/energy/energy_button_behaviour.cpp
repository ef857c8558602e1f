/*
 * Builds an energy pill and draws it from the manager's energy. The base class drives it:
 * HandleFinishRefresh redraws the bolts and decides whether the plus and the countdown are shown,
 * and UpdateCountDown then fills in the time. A tap opens the modal only while fewer than five
 * points are held.
 */
#include "game/progression/energy/energy_button_behaviour.h"

#include "engine/paint/painter.h"
#include "game/data/time/count_down_manager.h"
#include "game/kit/kit.h"
#include "game/progression/energy/energy_manager.h"
#include "game/progression/energy/energy_modal_behaviour.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

namespace {

void PaintPlus(Painter& painter, Vec2 size) {
    painter.Box(Area::Of(size), {.fill = kit::ColorsOf(kit::Tone::Primary).Face(),
                                 .radius = 14,
                                 .skew = kit::Lean,
                                 .border = 5,
                                 .borderColor = kit::Ink});
    painter.Icon("plus", size / 2.0f, 44, kit::Ink, 2, kit::Ink);
}

} // namespace

EnergyButtonBehaviour& EnergyButtonBehaviour::Create(Node& parent) {
    // Wake leads to HandleFinishRefresh, which uses the three refs set below, so the barrier is
    // raised before the component is added.
    const WakeBarrier barrier;
    Node& root = kit::Pill(parent, Place::Centre(Size.x, Size.y), "EnergyButton").node();
    auto& energy = root.Add<EnergyButtonBehaviour>();
    kit::Tappable(root, Bind(energy, &EnergyButtonBehaviour::OnClickButton));

    Node& row = kit::Row(root, {.spacing = 4});
    // Five bolts of 54 points that overlap by 12 take 5 * 54 - 4 * 12 = 222 points, which fits the
    // 230 given.
    energy.m_layoutTransform = kit::Row(row, {.name = "Pips", .place = Place::Size(230, Size.y), .spacing = -12});
    energy.m_plusButton = kit::Sketch(row, "Plus", Place::Size(54, 54), PaintPlus).node();
    energy.m_countDownText = kit::Label(
        root, {.name = "EnergyCountdown", .place = Place::BottomBand(-44, 40), .size = 28, .outlined = true});
    return energy;
}

void EnergyButtonBehaviour::OnClickButton() {
    if (EnergyManager::instance()->Energy < Pips) EnergyModalBehaviour::Show();
}

void EnergyButtonBehaviour::OnRefill() {
    // The base stops the countdown; the refresh then starts a new one if a further point is due.
    BaseEnergyUIBehaviour::OnRefill();
    InitializeRefresh();
}

void EnergyButtonBehaviour::HandleFinishRefresh() {
    const bool recharging = EnergyManager::instance()->Energy < Pips;
    // Cleared so that an old time does not stand there until the next countdown's first update.
    m_countDownText->SetText("");
    m_countDownText->node().SetActive(recharging);
    m_plusButton->SetActive(recharging);
    ShowPips(*m_layoutTransform, 54);
}

void EnergyButtonBehaviour::UpdateCountDown(TimeSpan left) {
    m_countDownText->SetText(Localized("More in", CountDownManager::FormatDateJustMinSecond(left)));
}

} // namespace QovGameLogic
