/*
 * Adds a description and a reward text to the shared bonus widget, and through the virtual call
 * both are also rewritten when the language changes.
 */
#include "game/competitions/bonus_event/live_ops_popup_ui.h"

#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void LiveOpsPopupUI::InitializeUI(const LiveOpsBonus& bonus, Action onLiveBarClickCallback) {
    BaseLiveOpsUI::InitializeUI(bonus, std::move(onLiveBarClickCallback));
}

void LiveOpsPopupUI::UpdateLocalizations(const LiveOpsBonus& bonus) {
    BaseLiveOpsUI::UpdateLocalizations(bonus);
    LiveOpsDescription->SetText(Localized(bonus.DescriptionKey));
    LiveOpsRewardDescriptionText->SetText(Localized(bonus.BonusKey));
}

} // namespace QovGameLogic
