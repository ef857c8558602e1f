/*
 * Gives a map entry its face, its price in stars and its locked or open look. Initialize decides
 * from the player's stars whether the stage is open and passes that to the base class, which calls
 * back into PreInitialize and then into one of the two lock hooks. AddLockPlate has to run before
 * that, since PreInitialize writes into the text it makes.
 */
#include "game/progression/champions/map/base_champion_new_ui.h"

#include "engine/paint/painter.h"
#include "game/app/edition/app_events_controller.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

void BaseChampionNewUI::Initialize(const ChampionStagePtr& stage, int playerStars, StageCallback callback) {
    // The lambda holds the shared pointer, so the stage lives at least as long as the entry's
    // callback. The index, here a fixed 0, is ignored.
    const auto choose = [stage, callback](int) { callback(stage); };
    Initialize(*stage, playerStars, 0, choose, IsOpen(*stage, playerStars));
}

bool BaseChampionNewUI::IsOpen(const ChampionStage& stage, int playerStars) {
    // A stage that asks for 12 stars opens at exactly 12; the setting opens it at any total.
    return playerStars >= stage.Stars || AppEventsController::Settings().FreeAllChampionsChallenge;
}

void BaseChampionNewUI::PreInitialize(const ChampionStage& stage, int) {
    m_actorImage->sprite = stage.ActorSprite();
    m_starsNeedText->SetText(ToText(stage.Stars));
}

void BaseChampionNewUI::ShowLock(bool locked) {
    for (const Ref<Node>& object : m_lockedObjects) object->SetActive(locked);
    for (const Ref<Node>& object : m_unlockedObjects) object->SetActive(!locked);
}

void BaseChampionNewUI::AddVeil() {
    const auto darken = [](Painter& painter, Vec2 size) {
        // The veil is inset by 3, so its corner radius is 3 less than the panel's to run parallel
        // to it.
        painter.Box(Area::Of(size), {.fill = kit::PanelColor.WithAlpha(0.55f), .radius = kit::PanelRadius - 3});
    };
    m_lockedObjects.emplace_back(kit::Sketch(node(), "Veil", Place::Fill(3), darken).node());
}

void BaseChampionNewUI::AddLockPlate(const Placement& place) {
    Node& plate = kit::Pill(node(), place, "Locked").node();
    Node& row = kit::Row(plate, {.spacing = 12});
    kit::Icon(row, {.place = Place::Size(50, 50), .icon = "lock", .color = kit::Mute});
    kit::Picture(row, {.place = Place::Size(56, 56), .sprite = kit::StarSprite()});
    m_starsNeedText = kit::Number(row, {.name = "StarsNeeded", .color = kit::Sun});
    kit::Caption(row, {.key = "ChampionsToOpen"});
    m_lockedObjects.emplace_back(plate);
}

} // namespace QovGameLogic
