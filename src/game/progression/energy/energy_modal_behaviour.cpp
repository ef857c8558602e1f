/*
 * Builds the energy modal as a scene of its own and keeps its contents in step with EnergyManager.
 * The builder creates the widgets and stores them in the behaviour's public refs;
 * HandleFinishRefresh and UpdateCountDown then write to them. The refill button goes straight to
 * the manager, and OnRefill closes the modal.
 */
#include "game/progression/energy/energy_modal_behaviour.h"

#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/kit/kit.h"
#include "game/progression/energy/energy_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/shell/back_key.h"

namespace QovGameLogic {

namespace {

// The label, the number and the CountdownUI all belong to timeRow, so hiding that one node hides
// the whole countdown while its room in the layout stays.
void BuildCountdown(Node& body, EnergyModalBehaviour& energy) {
    Node& room = body.AddChild("NextPoint", Place::Size(760, 70));
    energy.timeRow = kit::Row(room, {.spacing = 6});
    energy.m_MoreInText = kit::Label(*energy.timeRow, {.color = kit::Mute});
    energy.m_countdown = energy.timeRow->Add<CountdownUI>();
    energy.m_countdown->TimeText = kit::Number(*energy.timeRow, {.name = "Countdown", .color = kit::Sun});
}

void BuildEnergyModal(Scene& scene) {
    const auto modal =
        kit::Modal(scene, {.title = "EnergyTitle", .tone = kit::Tone::Video, .onClose = EnergyModalBehaviour::Close});
    AddBackKey(*modal.close);
    // The behaviour is added before the widgets exist, and the lines below fill in its refs.
    // HandleFinishRefresh uses them without a check, so each one it reads must be set here.
    EnergyModalBehaviour& energy = *modal.Add<EnergyModalBehaviour>();

    energy.m_energyText = kit::Number(modal.body, {.name = "Balance", .place = Place::Size(400, 150), .size = 150});
    energy.pipRow = kit::Row(modal.body, {.name = "Pips", .place = Place::Size(760, 150), .spacing = -10});
    BuildCountdown(modal.body, energy);
    kit::Body(modal.body, {.key = "EnergyExplanation"});

    auto& refill = kit::Button(modal.actions, {.name = "RefillButton",
                                               .place = Place::Size(560, 136),
                                               .key = "EnergyRefill",
                                               .tone = kit::Tone::Gem,
                                               .costSprite = kit::GemSprite(),
                                               .cost = "0",
                                               .onClick = EnergyModalBehaviour::RefillEnergy});
    energy.refillButton = refill;
    // The button is built with a cost of 0; HandleFinishRefresh writes the real price through this
    // ref.
    energy.m_refillPriceText = refill.cost;
    // Inside the modal: above it, it would sit on the title of the screen underneath.
    kit::Wallet(modal.body, {.name = "Gems",
                             .place = Place::Size(240, 68),
                             .sprite = kit::GemSprite(),
                             .text = LocalizedDigits(GameSettings::gems)});
}

// Ties the scene's name to its builder. Show, Close and this line have to use the same constant.
const SceneRegistration registration{EnergyModalBehaviour::SCENE_NAME, BuildEnergyModal};

} // namespace

void EnergyModalBehaviour::Show() {
    // A second call while the modal is present does nothing, so two copies never stack up from
    // here.
    if (!Scenes::IsPresent(SCENE_NAME)) Scenes::LoadAdditive(SCENE_NAME);
}

void EnergyModalBehaviour::Close() {
    Scenes::Unload(SCENE_NAME);
}

void EnergyModalBehaviour::RefillEnergy() {
    // No callback is needed for a refusal, since the manager raises that alert itself.
    EnergyManager::instance()->RefillEnergy({});
}

void EnergyModalBehaviour::OnRefill() {
    // The base class goes first, because Close unloads the scene that this component lives in.
    BaseEnergyUIBehaviour::OnRefill();
    Close();
}

void EnergyModalBehaviour::HandleFinishRefresh() {
    const EnergyManager& energy = *EnergyManager::instance();
    m_MoreInText->SetText(Localized("More in", ""));
    m_energyText->SetText(ToText(energy.Energy));
    m_refillPriceText->SetText(LocalizedDigits(energy.EnergyRefillPrice));
    // The last point may arrive while the modal is open.
    refillButton->interactable = energy.Energy < Pips;
    // Hidden on each refresh. UpdateCountDown shows it again when there is a time to display, so
    // no stale time is left standing.
    timeRow->SetActive(false);
    ShowPips(*pipRow, 144);
}

void EnergyModalBehaviour::UpdateCountDown(TimeSpan left) {
    timeRow->SetActive(true);
    m_countdown->UpdateCountDown(CountDownManager::FormatDateJustMinSecond(left));
}

} // namespace QovGameLogic
