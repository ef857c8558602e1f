/*
 * Offers a gift of gems and coins or a free shirt, and shows what the service granted. Each grant
 * is a request whose answer leads to a reveal or an error message. Gems are requested first and
 * coins only once the gems are granted. Show hides the profile view and marks the window active,
 * and OnDestroy undoes both.
 */
#include "game/competitions/announcements/free_rewards_interstitial_controller.h"

#include "engine/ui/button.h"
#include "game/backend/backend_controller.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/shell/window_turns.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

/// Learns of a refusal, an error and a time-out alike.
template <class Function>
void Request(const Function& function, const typename Function::Argument& argument,
             const std::function<void(bool granted)>& done) {
    RequestGrant(function, argument,
                 [done](const protocol::GrantReply* reply) { done(protocol::GrantReply::Paid(reply)); });
}

void RequestCurrency(const char* currency, int quantity, const std::function<void(bool granted)>& done) {
    Request(protocol::functions::GiveCoinGem, {.currency = currency, .quantity = quantity}, done);
}

} // namespace

int FreeRewardsInterstitialController::GiftGems() {
    return OfferedAmount("freeGiftGems");
}

int FreeRewardsInterstitialController::GiftCoins() {
    return OfferedAmount("freeGiftCoins");
}

void FreeRewardsInterstitialController::Show(Action onClose) {
    // From here until OnDestroy a further call is dropped, together with its callback.
    if (std::exchange(IsActive, true)) return;
    m_onClose = std::move(onClose);
    // The question whether to rate the game may have come first.
    WindowTurns::Open([] {
        ProfileView::ToggleVisible(false);
        Scenes::LoadAdditive(SceneName);
    });
}

void FreeRewardsInterstitialController::GrantGift() {
    // Lets one gift request through, even if the button is pressed again before the answer.
    if (std::exchange(m_running, true)) return;
    giftButton->interactable = false;
    RequestCurrency("HC", GiftGems(),
                    [](bool granted) { granted ? RequestCoins() : AdvertisingController::ShowErrorMessage(); });
}

void FreeRewardsInterstitialController::RequestCoins() {
    // By now the gems are granted, so refused coins do not stop the reveal: it goes ahead with 0
    // coins.
    RequestCurrency("SC", GiftCoins(), [](bool granted) { RevealGift(granted ? GiftCoins() : 0); });
}

void FreeRewardsInterstitialController::RevealGift(int coins) {
    // The callback is copied, so a later Show that replaces m_onClose cannot change what this
    // reveal calls.
    const auto onRevealed = [onClose = m_onClose] {
        ProfileView::Refresh();
        if (onClose) onClose();
    };
    // No bag was rolled, so the service has no coins for a video to double.
    LootboxController::instance()->ShowPrizes(RewardBagPrize{.coins = coins, .gem = GiftGems()},
                                              LootboxController::GetTitleByType("gold"), LootBoxInfo::Common("gold"),
                                              onRevealed, true, false);
    AnalyticsController::CustomEvent("LiveOps", "Xmas Claim", {{"Gems Granted", GiftGems()}, {"Coins Granted", coins}});
    Scenes::Unload(SceneName);
}

void FreeRewardsInterstitialController::GrantTShirt() {
    Request(protocol::functions::GrantFreeBannerItem, {.itemId = ShirtId},
            [](bool granted) { granted ? RevealShirt() : AdvertisingController::ShowErrorMessage(); });
}

void FreeRewardsInterstitialController::RevealShirt() {
    ProfileView::Refresh();
    auto shirt = std::make_shared<RewardCosmetic>();
    // The item's id serves as both id and CosmeticSkin, while the skin itself goes into
    // CosmeticCode.
    shirt->id = shirt->CosmeticSkin = ShirtId;
    shirt->CosmeticCode = ShirtSkin;
    shirt->title = "Qov SPECIAL";
    shirt->rewardType = Enums::RewardsTypes::Cosmetic;
    shirt->quantity = 1;
    shirt->ShowButton = false;
    // Replaces whatever rewards were listed before, and must be set before Show below presents
    // them.
    AppRewardFeedback::REWARDS = {shirt};

    // Runs only after the service has granted the shirt, and adds the item and its skin to the
    // player's cosmetics here too.
    CosmeticController::GrantItem(ShirtId);
    CosmeticController::GrantSkin(ShirtId, ShirtSkin);
    Scenes::Unload(SceneName);
    AppRewardFeedback::Show(m_onClose);
}

void FreeRewardsInterstitialController::OnClose() {
    Scenes::Unload(SceneName);
}

void FreeRewardsInterstitialController::OnDestroy() {
    // Both reveals and OnClose unload the scene, so the clean-up sits here once instead of in each
    // of them.
    IsActive = false;
    ProfileView::ToggleVisible(true);
}

} // namespace QovGameLogic
