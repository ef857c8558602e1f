/*
 * Shows one bonus on a banner widget and keeps a copy of it, so that the texts can be written
 * again when the player changes the language.
 */
#include "game/competitions/bonus_event/base_live_ops_ui.h"

#include "engine/ui/text.h"
#include "game/app/widgets/countdown_ui.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void BaseLiveOpsUI::OnEnable() {
    LocalizationManager::OnLanguageChanged().Add(this, [this] { UpdateLocalize(); });
}

void BaseLiveOpsUI::OnDisable() {
    LocalizationManager::OnLanguageChanged().RemoveOwner(this);
}

void BaseLiveOpsUI::InitializeUI(const LiveOpsBonus& bonus, Action onLiveBarClickCallback) {
    m_currentBonus = bonus;
    UpdateLocalizations(bonus);
    m_onLiveOpsClickCallback = std::move(onLiveBarClickCallback);
}

void BaseLiveOpsUI::UpdateLocalizations(const LiveOpsBonus& bonus) {
    LiveOpsNameText->SetText(Localized(bonus.TitleKey));
}

// Calls the virtual UpdateLocalizations, so a derived widget rewrites its extra texts as well.
// Language changes reach it only while the widget is enabled.
void BaseLiveOpsUI::UpdateLocalize() {
    UpdateLocalizations(m_currentBonus);
}

void BaseLiveOpsUI::OnLiveOpsPopUpClick() {
    if (m_onLiveOpsClickCallback) m_onLiveOpsClickCallback();
}

void BaseLiveOpsUI::UpdateTimer(const std::string& text) {
    LiveOpsCountDown->UpdateCountDown(text);
}

void BaseLiveOpsUI::HandleClockFinished() {
    node().SetActive(false);
}

} // namespace QovGameLogic
