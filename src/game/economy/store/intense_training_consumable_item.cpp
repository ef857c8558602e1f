#include "game/economy/store/intense_training_consumable_item.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/records.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/purchases/store_alerts.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/forward_target.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"
#include "platform/preferences.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {
namespace {

bool IsInShopLesson() {
    return TutorialManager::IsTutorialAlreadyPlayed("Shop Tutorial 1") &&
           TutorialManager::IsTutorialAlreadyPlayed("Shop Tutorial 2") &&
           !TutorialManager::IsTutorialAlreadyPlayed("Shop Tutorial 3");
}

/// The lesson gives the bag that its coach points at, and no other that a tap reaches meanwhile.
bool IsLessonGift(const Node& tile) {
    const Button* button = tile.Get<Button>();
    return IsInShopLesson() && button && ForwardTarget::PointsAt(*button);
}

void EndPurchase() {
    IntenseTrainingConsumableItem::openingTrainingRightNow = false;
}

} // namespace

void IntenseTrainingConsumableItem::SetData(std::string trainingMode, std::string trainingType, std::string name,
                                            int price) {
    mode = std::move(trainingMode);
    type = std::move(trainingType);
    m_name = std::move(name);
    hcCost = price;
    title->SetText(m_name);
    cost->SetText(LocalizedDigits(price));
    HandleAds();
}

void IntenseTrainingConsumableItem::HandleAds() {
    // An edition without ads sells this bag for gems like the others, or it could never be had.
    _mCanUseAds = type == protocol::VideoTrainingType && !platform::Preferences::HasKey(VideoTakenKey) &&
                  !AdvertisingController::IsAdsDisabled();
    adsImage->SetActive(_mCanUseAds);
    gemImage->SetActive(!_mCanUseAds);
}

void IntenseTrainingConsumableItem::onClicButton() {
    if (openingTrainingRightNow) return;
    const bool free = _mCanUseAds || IsLessonGift(node());
    if (!free && GameSettings::gems < hcCost) return StoreAlerts::NotEnough(protocol::Currency::Gems);

    openingTrainingRightNow = true;
    CallAds(Keep(this, [this, free](bool go) { go ? Purchase(free) : EndPurchase(); }));
}

void IntenseTrainingConsumableItem::CallAds(std::function<void(bool)> callback) {
    if (!_mCanUseAds) return callback(true);
    WatchVideo([callback] { callback(true); }, [callback] { callback(false); });
}

void IntenseTrainingConsumableItem::Purchase(bool free) {
    const protocol::TrainingPurchaseArgument argument{
        .trainingMode = mode, .trainingType = type, .isTutorial = free, .chargeKey = BackendController::NewChargeKey()};
    // A bag that the service grants after the watchdog gave up is still the player's, and the day's video is spent.
    const auto onLateReply = Keep(this, [this, free](const Reply* reply) {
        if (reply && !reply->refusal) OnGranted(*reply, free);
    });
    BackendController::Call(protocol::functions::PurchaseTraining,
                            Keep(this, [this, free](const Reply* reply) { OnReply(reply, free); }), argument, true,
                            Keep(this, [this](const ErrorReply& error) { OnError(error); }), onLateReply);
}

void IntenseTrainingConsumableItem::OnReply(const Reply* reply, bool free) {
    // Null after the watchdog's alert, which has said so.
    if (!reply) return EndPurchase();
    if (reply->refusal) return OnRefused(free);
    OnGranted(*reply, free);
}

void IntenseTrainingConsumableItem::OnError(const ErrorReply& error) {
    EndPurchase();
    // A refusal for want of gems comes as a result, not as an error.
    const PurchaseOutcome outcome = OutcomeOf(error);
    StoreAlerts::Refused(outcome == PurchaseOutcome::LinkLost ? outcome : PurchaseOutcome::Refused,
                         protocol::Currency::Gems);
}

void IntenseTrainingConsumableItem::OnRefused(bool free) {
    EndPurchase();
    if (!free) return StoreAlerts::NotEnough(protocol::Currency::Gems);
    if (!_mCanUseAds) return StoreAlerts::Problem();
    // The service has given today's free bag already, perhaps to an answer that never reached this game.
    MarkForToday(VideoTakenKey);
    if (!IsDestroyed()) HandleAds();
    StoreAlerts::Problem("VideoBagTakenAlertText");
}

void IntenseTrainingConsumableItem::OnGranted(const RewardBagPrize& bag, bool) {
    if (_mCanUseAds) MarkForToday(VideoTakenKey);
    if (!IsDestroyed()) HandleAds();
    ProfileView::Refresh();

    LootboxController::instance()->ShowPrizes(bag, m_name, {mode, type}, EndPurchase, false, true);
    SoundManager::instance()->PlaySound("ui_buyGems");
    AnalyticsController::CustomEvent(
        "resource", "currencySpend",
        {{"resource", protocol::Currency::Gems}, {"amount", hcCost}, {"source", "intenseTraining" + type}});
}

} // namespace QovGameLogic
