/*
 * Turns what a prize holds into pages of the reward screen, and books it on the way. `TakePrize`
 * adds the cards, and offline the coins and gems too, while it builds its pages, so it must run
 * once per prize. Cosmetics only get a page there; `AddRolledCosmetics` is the step that puts them
 * in the inventory. `ArrangeRewards` works on copies, so it can merge and convert pages without
 * touching the ones it was given.
 */
#include "game/economy/rewards/reward_entries.h"

#include <algorithm>

#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/backend/offline/offline_ledger.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

using Enums::RewardsTypes;

constexpr unsigned CoinsPerGem = 5;

std::string DisplayName(const std::string& catalog, const std::string& itemId) {
    // A missing catalog or item gives an empty name, not a failure.
    const auto* items = NetworkManager::instance()->GetCatalog(catalog);
    if (!items) return {};
    const auto item = std::ranges::find(*items, itemId, &CatalogItem::ItemId);
    return item == items->end() ? "" : item->DisplayName;
}

RewardPtr TakeCards(const RewardRoll& roll) {
    const std::optional<int> trickId = ParseInt(roll.id);
    // An id that is not a number, or a trick that yields no card, ends as null, which `TakePrize`
    // drops.
    const CardPtr card = trickId ? GameSettings::AddCardToTrick(*trickId, roll.quantity) : nullptr;
    if (!card) return nullptr;
    if (card->CanUp() && GameSettings::user->level() >= card->trick->unlockLevel) {
        InGameNotificationController::NewNotification(card->trick->name, "TricksManager", 1);
        AnalyticsController::CustomEvent("Trick Unlocked", "Unblocked Trick");
    }

    auto entry = std::make_shared<RewardCard>();
    entry->id = roll.id;
    entry->description =
        ToUpper(LocalizationManager::GetValue(card->Description).value_or(DisplayName("Tricks", roll.id)));
    entry->quantity = roll.quantity;
    entry->cardModel = card;
    entry->showNotification = card->CanUp() || (card->level == 1 && card->xp() == 1);
    return entry;
}

RewardPtr TakeCurrency(RewardsTypes kind, int amount) {
    // The test also keeps a negative amount from wrapping in the unsigned `quantity`.
    if (amount <= 0) return nullptr;
    const bool coins = kind == RewardsTypes::Coin;
    // Online the reply that granted the prize has shown the balances already; offline there is no service to.
    if (AppEventsController::OfflineMode())
        OfflineLedger::Earn(coins ? protocol::Currency::Coins : protocol::Currency::Gems, amount);
    ProfileView::Refresh();

    auto entry = std::make_shared<RewardModel>();
    entry->id = coins ? "coins" : "gems";
    entry->rewardType = kind;
    entry->description = Localized(coins ? "Coins" : "Gems");
    entry->quantity = amount;
    entry->currency = coins ? "SC" : "HC";
    return entry;
}

RewardPtr CosmeticEntry(const RewardRoll& roll) {
    auto entry = std::make_shared<RewardCosmetic>();
    entry->id = entry->CosmeticSkin = roll.id;
    entry->rewardType = RewardsTypes::Cosmetic;
    entry->description = DisplayName("Customization", roll.id);
    entry->quantity = 1;
    entry->CosmeticCode = roll.Skin;
    return entry;
}

// Copying through the base type would cut off `cardModel` or the skin's code, so the derived types
// are tried first.
RewardPtr CopyOf(const RewardModel& entry) {
    if (const auto* card = dynamic_cast<const RewardCard*>(&entry)) return std::make_shared<RewardCard>(*card);
    if (const auto* item = dynamic_cast<const RewardCosmetic*>(&entry)) return std::make_shared<RewardCosmetic>(*item);
    return std::make_shared<RewardModel>(entry);
}

// 3 gems become 15 coins. `currency` must change along with the kind, since `PictureOf` picks the
// heap by it; the id stays, so the page does not merge with one whose id is `coins`.
void TurnIntoCoins(RewardModel& gems) {
    gems.rewardType = RewardsTypes::Coin;
    gems.quantity *= CoinsPerGem;
    gems.description = "COINS";
    gems.currency = "SC";
}

} // namespace

RewardList TakePrize(const RewardBagPrize& prize, const std::string& title, bool showCustomButton) {
    RewardList entries;
    for (const RewardRoll& roll : prize.rolls) {
        if (!IsCosmetic(roll.type)) entries.push_back(TakeCards(roll));
    }
    entries.push_back(TakeCurrency(RewardsTypes::Coin, prize.coins));
    entries.push_back(TakeCurrency(RewardsTypes::Gem, prize.gem));
    for (const RewardRoll& roll : prize.GetCosmetics()) entries.push_back(CosmeticEntry(roll));

    // Rolls and amounts that gave no page left nulls, which must go before the loop below reads
    // the entries.
    std::erase(entries, nullptr);
    for (const RewardPtr& entry : entries) {
        entry->title = title;
        entry->ShowButton = showCustomButton;
    }
    return entries;
}

void AddRolledCosmetics(const RewardBagPrize& prize) {
    for (const RewardRoll& roll : prize.GetCosmetics()) {
        const auto owned = CosmeticController::OwnedSkins(roll.id);
        // An owned item gains only the skin it lacks; an item not owned yet is granted first.
        if (owned && std::ranges::count(*owned, roll.Skin) != 0) continue;
        if (!owned) CosmeticController::GrantItem(roll.id);
        CosmeticController::AddLocalNewSkin(roll.id, roll.Skin);
        CosmeticController::AddNewSkinCodeToFeedbackList(roll.id, roll.Skin);
    }
}

RewardList ArrangeRewards(const RewardList& entries, bool gemsAsCoins) {
    RewardList pages;
    for (const RewardPtr& given : entries) {
        const RewardPtr entry = CopyOf(*given);
        if (gemsAsCoins && entry->rewardType == RewardsTypes::Gem) TurnIntoCoins(*entry);
        // The first page of an id stays and takes on the later quantities, a later zero counting
        // as one: 2, 3 and 0 give 6. Its other fields are not updated.
        const auto twin = std::ranges::find(pages, entry->id, &RewardModel::id);
        if (twin == pages.end()) {
            pages.push_back(entry);
        } else {
            (*twin)->quantity += std::max(entry->quantity, 1u);
        }
    }
    // Stable, so pages of one kind keep the order they came in.
    std::ranges::stable_sort(pages, {}, &RewardModel::rewardType);
    return pages;
}

} // namespace QovGameLogic
