/*
 * Sets the button's multiplier and reveals an optional image according to the bonus running at
 * start; a bonus that changes later does not alter the label.
 */
#include "game/competitions/bonus_event/live_ops_bonus_coins_ui.h"

#include "engine/ui/text.h"
#include "game/competitions/weekly_event/live_ops_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void LiveOpsBonusCoinsUI::Start() {
    const bool bonus = LiveOpsManager::LiveOpsRunnings == LiveOpsManager::LiveOps::RewardAdsBonus;
    if (bonus && m_imageToEnable) m_imageToEnable->SetActive(true);
    m_textModifier->SetText(Localized("X2Coins", bonus ? BonusMultiplier : UsualMultiplier));
}

} // namespace QovGameLogic
