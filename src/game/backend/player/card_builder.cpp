/*
 * Builds the player's cards by joining tricks from the package with the catalog and the inventory,
 * matched by the trick's id written as text. BuildCardLists starts the lists afresh, and
 * AddCatalogCards sorts the cards into deck, owned and not owned. ReadCardLevels later updates
 * those same card objects from a newer inventory. Both need GameSettings::user, and the deck order
 * in trickListIDs decides which owned cards are in the deck.
 */
#include "game/backend/player/card_builder.h"

#include "base/package.h"
#include "base/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/network_manager.h"
#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"
#include "game/tricks/data/trick_path_list.h"

namespace QovGameLogic {
namespace {

constexpr const char* TrickCatalog = "Tricks";

CardPtr MakeLocalCard(const TrickPtr& trick) {
    // No inventory item stands behind this card, so the trick's own id serves as its item id.
    return std::make_shared<CardModel>(CardModel{.itemID = std::to_string(trick->id), .trick = trick, .level = 1});
}

/// The cards of the lessons' tricks, which no catalog sells.
CardList LoadLocalTricks() {
    const std::optional<std::string> names = Package::ReadText("LocalTrickCatalog.json");
    if (!names) {
        Log::Warn("Trying to load a trick that is not available on files. Returned NULL.");
        return {};
    }
    CardList cards;
    for (const std::string& name : Split(*names, '|')) {
        if (const TrickPtr trick = TrickData::LoadTrick(Trim(name))) cards.push_back(MakeLocalCard(trick));
    }
    return cards;
}

TrickList LoadIndexedTricks() {
    TrickPathList index;
    index.LoadTrickPathList();
    TrickList tricks = TrickData::LoadTrickList(index.trickPathList);
    // The lookups that follow read `t->id` without a check, so empty entries must go first.
    std::erase(tricks, nullptr);
    return tricks;
}

int LevelOf(const ItemInstance& item) {
    // An item without a level, or with one that is no number, counts as level 1.
    const auto level = item.CustomData.find("level");
    return level == item.CustomData.end() ? 1 : ParseInt(level->second).value_or(1);
}

/// The inventory's items that the catalog lists.
std::vector<ItemInstance> OwnedOf(const std::vector<CatalogItem>& catalog) {
    std::vector<ItemInstance> owned;
    std::ranges::copy_if(GameSettings::inventory, std::back_inserter(owned), [&](const ItemInstance& item) {
        return std::ranges::count(catalog, item.ItemId, &CatalogItem::ItemId) > 0;
    });
    return owned;
}

void AddCatalogCards(const TrickList& tricks) {
    const std::vector<CatalogItem>* catalog = NetworkManager::instance()->GetCatalog(TrickCatalog);
    // Without the catalog the lists keep just the lessons' cards.
    if (!catalog) return;
    const std::vector<ItemInstance> owned = OwnedOf(*catalog);
    for (const CatalogItem& item : *catalog) {
        const auto trick = std::ranges::find(tricks, item.ItemId, [](const TrickPtr& t) { return ToText(t->id); });
        if (trick == tricks.end()) continue;

        const CardPtr card = std::make_shared<CardModel>(
            CardModel{.itemID = item.ItemId, .Description = item.Description, .trick = *trick});
        const auto stack = std::ranges::find(owned, item.ItemId, &ItemInstance::ItemId);
        // A catalog trick with no item in the inventory is not owned; its card keeps the catalog's
        // id, where an owned card takes the id of the player's own item.
        if (stack == owned.end()) {
            GameSettings::deactivatedTricks.push_back(card);
            continue;
        }
        card->itemID = stack->ItemInstanceId;
        card->cards = stack->RemainingUses;
        card->level = LevelOf(*stack);
        const bool inDeck = std::ranges::count(GameSettings::trickListIDs, card->trick->id) > 0;
        (inDeck ? GameSettings::user->deckStats : GameSettings::user->activatedTricks).push_back(card);
    }
}

// The cards arrive in catalog order. With trickListIDs {7, 3} and cards 3 and 7, the result is 7,
// 3; an id without a card is left out.
CardList InDeckOrder(const CardList& deck) {
    CardList ordered;
    for (const int id : GameSettings::trickListIDs) {
        if (const CardPtr card = FindCard(deck, id)) ordered.push_back(card);
    }
    return ordered;
}

} // namespace

void BuildCardLists() {
    Profile& user = *GameSettings::user;
    user.deckStats.clear();
    user.activatedTricks.clear();
    // Assigned rather than appended to, so a second build does not double the cards.
    GameSettings::deactivatedTricks = LoadLocalTricks();

    const TrickList tricks = LoadIndexedTricks();
    if (AppEventsController::SpectacleMode()) {
        // In this mode the indexed tricks all count as owned at level 1, without catalog or
        // inventory, and the deck stays empty.
        for (const TrickPtr& trick : tricks) user.activatedTricks.push_back(MakeLocalCard(trick));
    } else {
        AddCatalogCards(tricks);
    }
    user.deckStats = InDeckOrder(user.deckStats);
}

void ReadCardLevels(const std::vector<ItemInstance>& inventory) {
    if (!GameSettings::user || AppEventsController::SpectacleMode()) return;
    const std::vector<CatalogItem>* catalog = NetworkManager::instance()->GetCatalog(TrickCatalog);
    if (!catalog) return;
    const Profile& user = *GameSettings::user;
    for (const ItemInstance& item : inventory) {
        const std::optional<int> trickId = ParseInt(item.ItemId);
        if (!trickId || !std::ranges::count(*catalog, item.ItemId, &CatalogItem::ItemId)) continue;
        CardPtr card = FindCard(user.deckStats, *trickId);
        if (!card) card = FindCard(user.activatedTricks, *trickId);
        // Unlocking comes last, for a trick in neither owned list; an owned card is updated in
        // place.
        if (!card) card = GameSettings::UnlockCardToPlayer(item.ItemId);
        if (!card) continue;
        card->itemID = item.ItemInstanceId;
        card->cards = item.RemainingUses;
        card->level = LevelOf(item);
    }
}

} // namespace QovGameLogic
