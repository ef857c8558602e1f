/*
 * Leads from a click through a rewarded video to the grant of the coins and its feedback.
 * `OnClick` asks for the video, and its success lets `DoubleCoinManager` grant the coins and pass
 * the amount to `OnGranted`. That uses up the button, tells `OnSuccesResult` and opens an alert.
 * The alert's callback sends coins flying to the counter, whose number starts to rise as they set
 * off.
 */
#include "game/economy/ads/quick_challenge_button_double_coin.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/game_settings.h"
#include "game/data/time/count_down_manager.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/ads/double_coin_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/effects/juiciness_utility.h"
#include "game/ui/effects/punch_behaviour.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr JuicinessParticleData BurstParticles{.durationInSeconds = 1.25f, .scale = 0.6f, .curveIntensity = 200};
constexpr float BurstDelay = 0.1f;

void Report(std::string_view step) {
    AnalyticsController::CustomBusinessEvent("quickChallengeDoubleCoinAd", step, {{"source", "GameStatus"}});
}

} // namespace

void QuickChallengeButtonDoubleCoin::OnClick() {
    Report("button clicked");
    const auto grant = Keep(this, [this] {
        DoubleCoinManager::GiveDoubleCoinsQuickChallenge(Keep(this, [this](int coins) { OnGranted(coins); }));
    });
    // Failure or cancelling changes nothing on the button, so the player can try again.
    AdvertisingController::instance()->CallInterstitialRewardedVideo(grant, [] {
        AdvertisingController::ShowErrorMessage();
        Report("canceled");
    });
}

void QuickChallengeButtonDoubleCoin::HandleDisableButton() {
    if (auto* button = node().Get<Button>()) button->interactable = false;
    if (auto* punch = node().Get<PunchBehaviour>()) punch->CancelPunch(false);
    if (disabledImage) disabledImage->SetActive(true);
}

void QuickChallengeButtonDoubleCoin::OnGranted(int coins) {
    // The grant can arrive after this component is destroyed. The button and `OnSuccesResult` are
    // then left alone, but the alert and the report still follow, because the coins have been
    // given.
    if (!IsDestroyed()) {
        HandleDisableButton();
        if (OnSuccesResult) OnSuccesResult(coins);
    }
    CountDownManager::AddToRemove("Ads");
    AlertBox::Alert(Localized("Wow"), Localized("YouGained", coins), AlertBox::ALERT_OK,
                    Bind(this, &QuickChallengeButtonDoubleCoin::BurstCoins, coins), {}, {}, false, AlertPicture::Coins);
    Report("completed");
}

void QuickChallengeButtonDoubleCoin::BurstCoins(int coins) {
    // The coins hang from the topmost ancestor, so they don't belong to the button's own branch of
    // the tree.
    Node* top = &node();
    while (top->Parent()) top = top->Parent();
    JuicinessUtility::SpawnCoins({.amount = coins,
                                  .startPoint = coinTravelStartPoint->Position(),
                                  .endPoint = coinTravelEndPoint->Position(),
                                  .parent = top,
                                  .particleData = BurstParticles,
                                  .onStartCallback = Bind(this, &QuickChallengeButtonDoubleCoin::CountUpCoins, coins),
                                  .initDelay = BurstDelay});
}

void QuickChallengeButtonDoubleCoin::CountUpCoins(int coins) {
    Text& counter = *coinTravelEndPoint->Get<Text>();
    // Starts from the number on display: 120 shown and 30 granted count from 120 to 150. Text that
    // doesn't parse counts from 0.
    const auto shown = static_cast<float>(ParseInt(counter.GetText()).value_or(0));
    JuicinessUtility::CountUpTextAnimation(counter,
                                           {.from = shown, .to = shown + static_cast<float>(coins), .prependix = "+"});
}

} // namespace QovGameLogic
