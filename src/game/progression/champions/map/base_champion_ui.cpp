/*
 * Sets up a map entry in a fixed order and passes its click on.
 */
#include "game/progression/champions/map/base_champion_ui.h"

#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void BaseChampionUI::Initialize(const ChampionStage& stage, int stars, int index,
                                std::function<void(int)> onClickCallback, bool forceUnlock) {
    // Runs first, so that the text and lock hooks find the stage's data in place.
    PreInitialize(stage, stars);
    m_clickCallback = std::move(onClickCallback);
    m_index = index;
    LocalizationManager::OnLanguageChanged().Add(this, [this] { UpdateLocationText(); });
    UpdateLocationText();
    // The flag is the whole decision: false locks the entry, whatever stars were passed.
    forceUnlock ? HandleUnlockedButton() : HandleBlockedButton();
}

void BaseChampionUI::PlayChallenge() {
    if (m_clickCallback) m_clickCallback(m_index);
}

} // namespace QovGameLogic
