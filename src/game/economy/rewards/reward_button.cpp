/*
 * Turns the reward page's button into a video offer for coins, or hides it for other kinds, and
 * runs the action last given to it.
 */
#include "game/economy/rewards/reward_button.h"

#include "engine/ui/text.h"
#include "game/competitions/weekly_event/live_ops_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr int UsualMultiplier = 2, BonusMultiplier = 4;

} // namespace

void RewardButton::UpdateButton(Enums::RewardsTypes kind, Action action) {
    m_onClick = std::move(action);
    const bool coins = kind == Enums::RewardsTypes::Coin;
    const bool bonus = LiveOpsManager::LiveOpsRunnings == LiveOpsManager::LiveOps::RewardAdsBonus;
    m_adsImage->SetActive(coins);
    m_imageToEnable->SetActive(coins && bonus);
    m_text->SetText(coins ? Localized("X2Coins", bonus ? BonusMultiplier : UsualMultiplier) : Localized("CONTINUE"));
    // Coins do not show the node again; that is left to the caller.
    if (!coins) node().SetActive(false);
}

void RewardButton::OnClick() const {
    // A copy runs, so the action may itself call `UpdateButton`.
    if (const Action action = m_onClick) action();
}

} // namespace QovGameLogic
