/*
 * Fills a stage entry from its location and actor. PreInitialize has to come before
 * UpdateLocationText, which uses the key and the fallback name that it stores.
 */
#include "game/progression/champions/map/champion_world_button.h"

#include "game/progression/stars/star_names.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void ChampionWorldButton::PreInitialize(const ChampionStage& stage, int) {
    const SceneLocationItem& location = stage.Location();
    m_locationKey = location.itemId;
    m_locationName = location.locationName;
    m_actorName->SetText(DisplayNameOf(stage.Actor));
    m_actorImage->sprite = stage.ActorSprite();
    m_locationImage->sprite = location.locationStoreImage;
    m_starsNeedText->SetText(ToText(stage.Stars));
}

void ChampionWorldButton::HandleBlockedButton() {
    m_isBlocked = true;
    m_actorFlag->greyness = 1;
}

void ChampionWorldButton::UpdateLocationText() {
    const std::string text = LocalizationManager::GetValue(m_locationKey).value_or("");
    // A key with no translation, or with an empty one, falls back to the name taken from the
    // location.
    m_locationText->SetText(text.empty() ? m_locationName : text);
}

} // namespace QovGameLogic
