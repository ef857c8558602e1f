/*
 * Keeps the combo's state and turns hit grades into filled segments, which the bar component holds
 * and paints. Hits take the state from Empty through Doing to AllDone, and DoCombo sets ComboTime,
 * in which further hits are ignored. Wake publishes the instance, and Hide clears it and unloads
 * the scene.
 */
#include "game/match/combo/combo_controller.h"

#include "game/match/combo/combo_ui_bar.h"

namespace QovGameLogic {
namespace {

constexpr const char* SceneName = "ComboBar";

} // namespace

void ComboController::Show(std::shared_ptr<CardModel> card) {
    // Stored before the load, because the scene's builder reads the card to draw it and to work
    // out how far in the bar slides.
    m_card = std::move(card);
    if (!Scenes::IsPresent(SceneName)) Scenes::LoadAdditive(SceneName);
}

void ComboController::Hide() {
    m_card = nullptr;
    Instance = nullptr;
    if (Scenes::IsPresent(SceneName)) Scenes::Unload(SceneName);
}

void ComboController::Wake() {
    Instance = this;
    m_bar->InstantiateBars(m_comboData.Bars);
}

void ComboController::HitCombo(BallHitRange hit) {
    if (ComboState == ComboStates::ComboTime) return;
    switch (hit) {
        case BallHitRange::Perfect: return AddItem(m_comboData.BarsFilledPerfect);
        case BallHitRange::Excelent: return AddItem(m_comboData.BarsFilledExcelent);
        case BallHitRange::Good: return AddItem(m_comboData.BarsFilledGood);
        default:
            // A full bar is already earned.
            if (ComboState != ComboStates::AllDone) m_bar->RemoveAll();
    }
}

void ComboController::HandleBarAnimation() {
    Tween::MoveAnchored(node(), {m_comboData.InPositionX, node().AnchoredPosition().y}, m_comboData.AnimationSpeed)
        .With(m_comboData.BarAnimationCurve);
}

void ComboController::AddItem(int bars) {
    // A miss empties the segments but leaves the state at Doing, so the slide does not run again
    // on the next hit.
    if (ComboState == ComboStates::Empty) HandleBarAnimation();
    m_bar->AddItens(bars);
    ComboState = m_bar->isFull() ? ComboStates::AllDone : ComboStates::Doing;
    if (ComboState != ComboStates::AllDone) return;
    m_fillAnimation->SetActive(true);
    m_bar->HandleCombo();
}

void ComboController::DoCombo(const std::function<void(MiniGames)>& callback) {
    HitCombo(BallHitRange::NoInput);
    if (callback) callback(Random::Shared().Pick(Games));
    ComboState = ComboStates::ComboTime;
}

void ComboController::ComboTime(float currentTime, float totalTime) {
    if (currentTime >= totalTime) return Hide();
    // The number is the whole amount drained so far, not a step: at 3 of 10 seconds with 10
    // segments, each call empties the same last three.
    m_bar->RemoveBars(static_cast<int>(currentTime / totalTime * static_cast<float>(m_comboData.Bars)));
}

} // namespace QovGameLogic
