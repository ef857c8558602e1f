/*
 * Turns the trick list into cards: catalog items with a price, a place in a drop table, or both.
 * The facts read on the way stay in the workshop's data, where the later stages look tricks up by
 * id, star or rarity. A second step, one stage later, uses them to replace the star names in the
 * login calendar with card ids.
 */
#include "derivation.h"

namespace nd::content {

namespace {

using service::TrickFacts;

// The order must match DropTables, because a rarity is stored as its number and used as the index
// there. Level-up challenges sort by that number too.
ND_ENUM(Rarity, Common, Rare, Epic, Legendary);

/// By rarity.
constexpr const char* DropTables[] = {"commonTricks", "rareTricks", "epicTricks", "legendaryTricks"};

TrickFacts ReadFacts(const Json& trick) {
    return {.id = trick["id"].AsInt(),
            .rarity = static_cast<int>(ParseEnum<Rarity>(trick["rarity"].AsString()).value()),
            .type = trick["type"].AsString(),
            .unlockLevel = trick["unlockLevel"].AsInt(1),
            .star = ParseEnum<protocol::ActorList>(trick["star"].AsString("Default")).value(),
            .movementCount = static_cast<int>(trick["movements"].Size()),
            .local = trick["local"].AsBool()};
}

// The first band that lists the star decides. A star without a band stops the build, so none goes
// on sale without a price.
protocol::Amounts StarPrice(const Json& prices, protocol::ActorList star) {
    for (const Json& band : prices["stars"].Items()) {
        if (std::ranges::count(band["stars"].Items(), Json(EnumName(star))) != 0) {
            return FromJson<protocol::Amounts>(band["price"]);
        }
    }
    throw std::runtime_error("service/prices.json has no price for " + EnumName(star));
}

void AddCard(Workshop& workshop, const TrickFacts& trick, const std::string& name) {
    const Json& prices = workshop.data.tables["prices"];
    const std::string id = std::to_string(trick.id);
    workshop.AddItem({.ItemId = id,
                      .DisplayName = name,
                      .Description = "Trick_" + id,
                      .ItemClass = trick.IsStar() ? protocol::StarItemClass : "card",
                      .Tags = {protocol::ItemTag::Trick}});

    // A star that is not playable matches neither branch: it gets its catalog item, but no store
    // sells it and no drop table holds it.
    if (IsPlayableStar(trick.star)) {
        workshop.Sell(protocol::StarsStore, id, StarPrice(prices, trick.star));
        workshop.data.dropTables["stars"].push_back({.id = id, .unlockLevel = trick.unlockLevel});
    } else if (!trick.IsStar()) {
        workshop.data.dropTables[DropTables[trick.rarity]].push_back({.id = id, .unlockLevel = trick.unlockLevel});
        // An Epic card drops from epicTricks and is also sold as a deal, while a Legendary one can
        // only drop.
        if (trick.rarity < static_cast<int>(Rarity::Legendary)) {
            workshop.Sell(protocol::DealCardsStore, id, FromJson<protocol::Amounts>(prices["dealCard"]));
        }
    }
}

void AddCards(Workshop& workshop) {
    const Json tricks = workshop.Read("tricks/tricks.json");
    for (const Json& trick : tricks.Items()) {
        const TrickFacts facts = ReadFacts(trick);
        // Local tricks are kept as well, though they get no card, since later steps look up
        // packaged tricks here by id.
        workshop.data.tricks.push_back(facts);
        if (!facts.local) AddCard(workshop, facts, trick["name"].AsString());
    }
    const Json topLevel = workshop.Read("tricks/movements.json")["points"]["topLevel"];
    // The star level-up challenges read this in the Rules stage to know how many levels to make.
    workshop.data.tables.Edit("tuning").Set("topCardLevel", topLevel);
}

/// The login calendar names its stars, and the game needs their cards' ids.
void ResolveLoginRewardStars(Workshop& workshop) {
    for (Json& day : workshop.data.titleData.Edit("loginRewardPrizes_v2").EditItems()) {
        for (Json& entry : day.Edit("reward").Edit("ids").EditItems()) {
            const auto star = FromJson<protocol::ActorList>(entry);
            const auto card = std::ranges::find(workshop.data.tricks, star, &TrickFacts::star);
            // Default is the star of each trick that names none, so finding a trick is not enough:
            // the star must be playable too.
            if (!IsPlayableStar(star) || card == workshop.data.tricks.end()) {
                throw std::runtime_error(entry.Text() + " is not a star with a card");
            }
            entry = card->id;
        }
    }
}

const Derivation cards{"cards", Stage::Items, AddCards};
const Derivation loginRewardStars{"login reward stars", Stage::Rules, ResolveLoginRewardStars};

} // namespace
} // namespace nd::content
