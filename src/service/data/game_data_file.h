#pragma once

#include "protocol/actor_list.h"
#include "protocol/catalog.h"

namespace nd::service {

struct TrickFacts {
    int id = 0;
    /// Common 0, Rare 1, Epic 2, Legendary 3.
    int rarity = 0;
    /// "Juggle", "Stall", "Swipe" or "Star".
    std::string type;
    /// The player level from which bags give it.
    int unlockLevel = 1;
    protocol::ActorList star = protocol::ActorList::Default;
    int movementCount = 0;
    /// Only for lessons: it has no card in the catalog.
    bool local = false;
    /// By movement, then by card level.
    std::vector<std::vector<int>> points;
    /// By movement: how often it scores, which for a stall is once a step.
    std::vector<int> hits;
    /// The least time that its movements take in a match, by the game's throws.
    int shortestMilliseconds = 0;
    ND_FIELDS(id, rarity, type, unlockLevel, star, movementCount, local, points, hits, shortestMilliseconds)

    [[nodiscard]] bool IsStar() const { return star != protocol::ActorList::Default; }
};

struct CosmeticFacts {
    std::string id;
    /// The slot that it is worn in, which is also the name of its store.
    std::string kind;
    /// "male", "female" or "both".
    std::string gender;
    std::vector<std::string> skins;
    ND_FIELDS(id, kind, gender, skins)
};

/// One line of a drop table. All the lines that a player can get are equally likely.
struct Drop {
    std::string id;
    /// Empty for a card.
    std::string skin;
    int unlockLevel = 1;
    ND_FIELDS(id, skin, unlockLevel)
};

/// The recorded run of a rival that quick play packages with the game, which the service checks a result against.
struct PackagedRun {
    /// The challenge's "_id".
    std::string id;
    int score = 0;
    std::vector<int> tricks;
    ND_FIELDS(id, score, tricks)
};

/// All that the service knows of the game. tools/content derives it from content/.
struct GameDataFile {
    static constexpr const char* PackagePath = "service/game_data.json";

    /// An object; the client is sent each member as text.
    Json titleData = Json::Object();
    /// An object of what only the service reads: one member for each file in content/service.
    Json tables = Json::Object();
    std::vector<protocol::CatalogItem> catalog;
    std::map<std::string, std::vector<protocol::StoreItem>> stores;
    std::vector<TrickFacts> tricks;
    std::vector<CosmeticFacts> cosmetics;
    std::map<std::string, std::vector<Drop>> dropTables;
    std::vector<PackagedRun> packagedRivals;
    ND_FIELDS(titleData, tables, catalog, stores, tricks, cosmetics, dropTables, packagedRivals)
};

} // namespace nd::service
