#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/competitions/weekly_event/live_ops_item_behaviour.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/economy/ads/advertising_controller.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/offers/star_gift.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/economy/rewards/reward_bag_color.h"
#include "game/progression/stars/character_progress_manager.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

// How a tile's prize is granted: by the service online, on the spot offline. A prize is marked claimed only once it has
// been granted, so one that fails can be claimed again.
namespace QovGameLogic::LiveOps {
namespace {

constexpr int OfflineBagCoins = 300;
/// The bag that a prize without one of its own comes out of.
constexpr const char* EventBag = "liveOps";

void Reveal(RewardPtr reward) {
    RewardBagColor::bagColor = EventBag;
    AppRewardFeedback::REWARDS = {std::move(reward)};
    AppRewardFeedback::Show();
}

/// The first card of the star: in the deck, among the owned cards, then among the others.
CardPtr FindStarCard(ActorList star) {
    for (const CardList* cards :
         {&GameSettings::user->deckStats, &GameSettings::user->activatedTricks, &GameSettings::deactivatedTricks}) {
        for (const CardPtr& card : *cards) {
            if (card->trick && card->trick->actor == star) return card;
        }
    }
    return nullptr;
}

} // namespace

void LiveOpsItemBehaviour::Fail() {
    m_claiming = false;
    AdvertisingController::ShowErrorMessage();
}

void LiveOpsItemBehaviour::GrantCurrency() {
    if (AppEventsController::OfflineMode()) {
        ReceiveCurrency();
        if (m_prize.prizeType == PrizeType::Coins) GameSettings::SaveData();
        return;
    }
    m_claiming = true;
    const bool coins = m_prize.prizeType == PrizeType::Coins;
    // Only "ok" grants; a refusal, an error or no answer at all is a refusal.
    RequestGrant(protocol::functions::GiveCoinGem,
                 {.currency = coins ? protocol::Currency::Coins : protocol::Currency::Gems, .quantity = m_prize.amount},
                 Keep(this, [this](const protocol::GrantReply* reply) {
                     protocol::GrantReply::Paid(reply) ? ReceiveCurrency() : Fail();
                 }));
}

void LiveOpsItemBehaviour::ReceiveCurrency() {
    m_claiming = false;
    const bool coins = m_prize.prizeType == PrizeType::Coins;
    // Online the reply has shown the balances already; offline there is no service to hold them.
    if (AppEventsController::OfflineMode())
        OfflineLedger::Earn(coins ? protocol::Currency::Coins : protocol::Currency::Gems, m_prize.amount);
    ProfileView::Refresh();

    auto reward = std::make_shared<RewardModel>();
    reward->currency = coins ? protocol::Currency::Coins : protocol::Currency::Gems;
    reward->title = reward->description = Localized(coins ? "Coins" : "Gems");
    reward->quantity = static_cast<unsigned>(m_prize.amount);
    reward->rewardType = coins ? Enums::RewardsTypes::Coin : Enums::RewardsTypes::Gem;
    // No bag was rolled, so there is nothing for a video to double.
    reward->ShowButton = false;
    Reveal(reward);
    MarkClaimed();
    AnalyticsController::CustomEvent(
        "LiveOps", "Score Gathering Claim",
        {{coins ? "Coins Granted" : "Gems Granted", m_prize.amount}, {"Player Score", Score()}});
}

void LiveOpsItemBehaviour::GrantBag(const char* bag) {
    const std::string bagId = bag;
    if (AppEventsController::OfflineMode()) {
        const RewardBagPrize contents{.rolls = CharacterProgressManager::GetOfflineRolls(), .coins = OfflineBagCoins};
        return RevealBag(contents, bagId);
    }
    m_claiming = true;
    RequestGrant(protocol::functions::GrantTrainingLoot, {.trainingType = bagId},
                 Keep(this, [this, bagId](const protocol::PaidBag* bag) { bag ? RevealBag(*bag, bagId) : Fail(); }));
}

void LiveOpsItemBehaviour::RevealBag(const RewardBagPrize& bag, const std::string& bagId) {
    m_claiming = false;
    // The reveal adds the bag's coins and gems to the balances itself.
    LootboxController::instance()->ShowPrizes(bag, LootboxController::GetTitleByType(bagId), LootBoxInfo::Common(bagId),
                                              ProfileView::Refresh, false, true);
    MarkClaimed();
    AnalyticsController::CustomEvent("LiveOps", "Score Gathering Claim",
                                     {{Format("Bag {0} Granted", bagId), bagId}, {"Player Score", Score()}});
}

void LiveOpsItemBehaviour::GrantStar() {
    const CardPtr card = FindStarCard(m_prize.prizeActor);
    // A star without a card has nothing to give.
    if (!card) return Fail();
    if (AppEventsController::OfflineMode()) return ReceiveStar(card);
    m_claiming = true;
    RequestGrant(protocol::functions::GrantFreeBannerItem, {.itemId = std::to_string(card->trick->id)},
                 Keep(this, [this, card](const protocol::GrantReply* reply) {
                     protocol::GrantReply::Paid(reply) ? ReceiveStar(card) : Fail();
                 }));
}

void LiveOpsItemBehaviour::ReceiveStar(const CardPtr& card) {
    m_claiming = false;
    const std::string name = Constants::ACTOR_TO_STRING[card->trick->actor];
    auto reward = std::make_shared<RewardCard>();
    reward->cardModel = card;
    reward->quantity = 1;
    reward->title = name;
    Reveal(reward);
    // An owned star rises a level; the card is left queued for nothing else.
    StarGift::Receive(card);
    MarkClaimed();
    AnalyticsController::CustomEvent("LiveOps", "Score Gathering Claim",
                                     {{"Qov Star Granted", Score()}, {"Prize", name}});
}

} // namespace QovGameLogic::LiveOps
