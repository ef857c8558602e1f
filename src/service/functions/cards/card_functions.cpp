#include "base/text.h"
#include "protocol/card_levels.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/inventory_view.h"

namespace nd::service {

namespace {

protocol::UpgradeReply Refusal(const char* reason) {
    return {.error = reason};
}

bool HasCopiesForUpgrade(const GameData& data, const StoredItem& card, const TrickFacts& trick) {
    const Json& quantities = data.TitleData("quantityToLevelUp");
    return protocol::CopiesTowardsNextLevel(quantities, trick.rarity, card.level, card.uses) >=
           protocol::CardLevelEntry(quantities, trick.rarity, card.level);
}

/// A star's card rises by a copy that a gift or a pack gave of the star already owned, each copy once, or else by
/// winning the star's challenge: a match that the service does not see, and holds to the pace of real ones.
bool TryRaiseStar(Player& player, const StoredItem& card) {
    const std::string key = "starCopiesSpent/" + card.id;
    const int spent = player.Private<int>(key);
    // The first copy is the card itself.
    if (card.uses - 1 > spent) {
        player.SetPrivate(key, spent + 1);
        return true;
    }
    return TryKeepPace(player, "starChallenge", player.Surroundings().data.Tuned().starChallengePace);
}

/// The caller names the card's current level, so that a double tap pays for one upgrade only, and a key, so that a
/// retry is answered as the upgrade was. An upgrade during the lesson is charged like any other, because the game
/// subtracts the price either way.
protocol::UpgradeReply UpgradeItem(Call& call, const Argument& argument) {
    std::optional<StoredItem> card = FindStack(call.player, argument["itemID"].Id());
    const std::optional<int> level = ParseInt(argument["level"].Id());
    if (!level) argument["level"].Reject("must be a number");

    const TrickFacts* trick = card ? call.data.FindTrick(card->id) : nullptr;
    if (!trick) return Refusal("You do not have this card.");
    if (*level != card->level) return Refusal("This card is no longer at that level.");
    if (card->level >= call.data.Tuned().topCardLevel) return Refusal("This card is at its top level.");
    if (!trick->IsStar() && !HasCopiesForUpgrade(call.data, *card, *trick))
        return Refusal("You need more copies of this card.");
    const int cost = protocol::CardLevelEntry(call.data.TitleData("costToLevelUp"), trick->rarity, card->level);
    if (call.player.Balance(protocol::Currency::Coins) < cost) return Refusal("You need more coins.");
    if (trick->IsStar() && !TryRaiseStar(call.player, *card)) return Refusal("Win the star's challenge first.");
    if (!call.player.TrySpend(protocol::Currency::Coins, cost)) return Refusal("You need more coins.");

    ++card->level;
    call.player.SetItem(*card);
    return {.data = protocol::UpgradeReply::Upgraded{card->level, cost}};
}

std::string SavePlayerDeck(Call& call, const Argument& argument) {
    protocol::ProfileRecord profile = call.player.Profile();
    std::vector<int> deck;
    for (const Argument& entry : argument.List(call.data.Level(profile.level).slots)) {
        const TrickFacts* trick = call.data.FindTrick(entry.Int(0, INT32_MAX));
        if (!trick || !call.player.Owns(std::to_string(trick->id))) entry.Reject("is not a card of this player");
        if (trick->IsStar()) entry.Reject("is a star");
        if (std::ranges::count(deck, trick->id) != 0) entry.Reject("is in the deck twice");
        deck.push_back(trick->id);
    }
    if (deck.empty()) argument.Reject("must not be empty");

    profile.deck = {deck};
    call.player.SetProfile(profile);
    return "ok";
}

const ServerFunction upgradeItem{protocol::functions::UpgradeItem, UpgradeItem,
                                 R"({"itemID": "46", "level": "1", "chargeKey": "1767000000000-8"})"};
const ServerFunction savePlayerDeck{protocol::functions::SavePlayerDeck, SavePlayerDeck, "[47, 46]"};

} // namespace
} // namespace nd::service
