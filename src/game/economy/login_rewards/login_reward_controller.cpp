/*
 * Runs the login calendar: Start fills one tile per day from the configured prizes and remembers
 * today's, and Claim collects it. A claim takes two requests in a row. The first raises the
 * claimed count at the service, and only its reply sets off the second, which grants the coins,
 * gems, bag or star. The grant helpers are free functions that hold copies of what they need, so
 * they go on working after the calendar has closed.
 */
#include "game/economy/login_rewards/login_reward_controller.h"

#include "engine/paint/sprite.h"
#include "engine/ui/button.h"
#include "game/backend/records.h"
#include "game/data/constants.h"
#include "game/data/game_settings.h"
#include "game/economy/bags/lootbox_controller.h"
#include "game/economy/login_rewards/login_reward_item.h"
#include "game/economy/offers/star_gift.h"
#include "game/economy/purchases/purchase_steps.h"
#include "game/economy/rewards/app_reward_feedback.h"
#include "game/economy/store/store_art.h"
#include "game/kit/kit.h"
#include "game/tricks/cards/card_model.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

void ShowFailure() {
    AlertBox::Alert(Localized("ErrorLoginRewardTitle"), Localized("ErrorLoginRewardMessage"), AlertBox::ALERT_OK, {},
                    {}, {}, false, AlertPicture::Problem);
}

// Bags and stars show their title alone; coins and gems put the amount in front, so 500 gives
// "500" and then the title.
std::string TitleOf(const Json& reward) {
    const std::string title = Localized(reward["title"].AsString());
    return reward["type"] == "bag" || reward["type"] == "qov_star"
               ? title
               : Format("{0} {1}", LocalizedDigits(reward["amount"].AsInt()), title);
}

SpritePtr GetIconSprite(const Json& reward) {
    if (reward["type"] == "coin") return StoreArt::Coins(1);
    if (reward["type"] == "gem") return StoreArt::Gems(1);
    if (reward["type"] == "bag") return Sprites::Load("Bags/" + reward["bagType"].AsString());
    // Only a star reward with exactly one id can show its actor. With several, the star is not
    // picked until the claim, so the plain star stands for them all, as it does for an id with no
    // card.
    const CardPtr star = reward["ids"].Size() == 1 ? GameSettings::GetCardModel(reward["ids"][0].AsInt()) : nullptr;
    return star ? Constants::GetActor2DSprite(star->trick->actor) : kit::StarSprite();
}

// Coins and gems share this path and differ only in the currency and in the menu method that plays
// the burst.
void GrantCurrency(const char* currency, int amount, void (AppMainMenu::*burst)(int)) {
    // The burst plays only once the service has granted, and counts the status bar up to the new balance.
    RequestGrant(protocol::functions::GiveCoinGem, {.currency = currency, .quantity = amount},
                 [amount, burst](const protocol::GrantReply* reply) {
                     if (!protocol::GrantReply::Paid(reply)) return ShowFailure();
                     // The menu is looked up when the reply comes, since it may have opened or
                     // closed meanwhile. Without one there is no burst, and the status bar is
                     // refreshed directly.
                     AppMainMenu* const menu = AppMainMenu::Instance;
                     menu ? (menu->*burst)(amount) : ProfileView::Refresh();
                 });
}

void GrantCoins(int amount) {
    GrantCurrency(protocol::Currency::Coins, amount, &AppMainMenu::SpawnCoins);
}

void GrantGems(int amount) {
    GrantCurrency(protocol::Currency::Gems, amount, &AppMainMenu::SpawnGems);
}

void GrantBag(const std::string& bag) {
    const LootBoxInfo box = LootBoxInfo::Common(bag);
    // The box is copied into the callback because the prize window needs it again once the reply
    // is in.
    RequestGrant(protocol::functions::GrantTrainingLoot, {.trainingMode = box.TrainingMode, .trainingType = bag},
                 [box](const protocol::PaidBag* reply) {
                     if (!reply) return ShowFailure();
                     LootboxController::instance()->ShowPrizes(*reply,
                                                               LootboxController::GetTitleByType(box.TrainingType), box,
                                                               ProfileView::Refresh, false, true);
                 });
}

void GrantQovStar(int starID) {
    RequestGrant(protocol::functions::GrantFreeBannerItem, {.itemId = std::to_string(starID)},
                 [starID](const protocol::GrantReply* reply) {
                     const CardPtr card = GameSettings::GetCardModel(starID);
                     if (!protocol::GrantReply::Paid(reply) || !card) return ShowFailure();
                     const auto page = std::make_shared<RewardCard>();
                     page->cardModel = card;
                     page->quantity = 1;
                     page->title = Constants::ACTOR_TO_STRING[card->trick->actor];
                     // The list has to be filled before Show is called. Assigning it drops any
                     // pages left from an earlier reward.
                     AppRewardFeedback::REWARDS = {page};
                     AppRewardFeedback::Show();
                     StarGift::Receive(card);
                 });
}

void GrantLoginReward(const Json& reward) {
    const int amount = reward["amount"].AsInt();
    if (reward["type"] == "coin") GrantCoins(amount);
    if (reward["type"] == "gem") GrantGems(amount);
    if (reward["type"] == "bag") GrantBag(reward["bagType"].AsString());
    // One id is picked at random for each claim. A star reward with no ids grants nothing, and
    // neither does a type not named here.
    if (reward["type"] == "qov_star" && reward["ids"].Size() > 0)
        GrantQovStar(Random::Shared().Pick(reward["ids"].Items()).AsInt());
}

} // namespace

// `daySpan` must be set before the scene loads and must be a valid index into the prize list, as
// it picks today's entry below.
void LoginRewardController::Start() {
    const Json& days = GameSettings::Config("loginRewardPrizes_v2");
    // Tiles and prizes are matched by position, so the loop may index `days` only when both lists
    // have the same length.
    if (days.Size() != itemList.size()) {
        Log::Error(Format(
            "[LoginRewardController]: The lists of Data are of different size! UI Item List: {0} | Cloud Data: {1}",
            itemList.size(), days.Size()));
        node().SetActive(false);
        return Close();
    }
    for (int day = 0; LoginRewardItem * item : itemList) {
        using enum LoginRewardItemState;
        const Json& reward = days[day]["reward"];
        item->Initialize(TitleOf(reward), GetIconSprite(reward), days[day]["day"].AsInt(),
                         day < daySpan    ? Done
                         : day == daySpan ? Ready
                                          : Blocked);
        ++day;
    }
    // Kept as a copy for Claim, which passes it on to its callback.
    m_today = days[daySpan]["reward"];
    // Reached only after the size check, so a calendar that failed to fill has no working button.
    SetupClaimButton(Bind(this, &LoginRewardController::Claim));
    ProfileView::ToggleVisible(false);
}

void LoginRewardController::SetupClaimButton(Action claimFunction) {
    claimButton->onClick.Add(this, std::move(claimFunction));
}

void LoginRewardController::OnDestroy() {
    // Runs on every way out, including the early close in Start, so the status bar comes back
    // however the calendar ends.
    ProfileView::ToggleVisible(true);
}

void LoginRewardController::Claim() {
    AnalyticsController::CustomEvent("Daily", "DailyRewardCollected");
    // The callback captures the reward and not the controller, which may be destroyed before the
    // reply; Close is static for the same use.
    RequestGrant(protocol::functions::UpdateLoginReward, [reward = m_today](const int* claimed) {
        if (!claimed) return ShowFailure();
        // The service's own count is stored, not one worked out here, so the two agree before the
        // reward is asked for.
        GameSettings::user->loginRewardDayCount = *claimed;
        GrantLoginReward(reward);
        Close();
    });
}

} // namespace QovGameLogic
