/*
 * Holds the game's fixed data and answers lookups by id. The constructor takes over the parsed
 * file and maps ids to positions in its lists; most finders go through those maps and return a
 * pointer into the lists, or null for an unknown id. The lists must therefore keep their order and
 * size once the maps are built.
 */
#include "service/data/game_data.h"

#include "base/package.h"
#include "protocol/match_timing.h"

namespace nd::service {

namespace {

template <class T>
const T* LookUp(const std::vector<T>& entries, const auto& index, const std::string& id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : &entries[found->second];
}

} // namespace

GameData::GameData(GameDataFile file)
    : m_file(std::move(file)),
      m_tuning(FromJson<Tuning>(Table("tuning"))),
      m_levels(FromJson<decltype(m_levels)>(TitleData("playerProgression"))),
      m_bags(FromJson<decltype(m_bags)>(TitleData("Bag"))) {
    // Level() returns a reference and has no way to report a missing entry, so an empty table has
    // to stop construction here.
    if (m_levels.empty()) throw std::runtime_error("The game data has no level table");
    // If an id occurs twice, the later entry replaces the earlier one in the map.
    for (std::size_t i = 0; i < m_file.catalog.size(); ++i) m_items[m_file.catalog[i].ItemId] = i;
    // Tricks have numeric ids but are looked up by text, so 12 is stored under "12".
    for (std::size_t i = 0; i < m_file.tricks.size(); ++i) m_tricks[std::to_string(m_file.tricks[i].id)] = i;
    for (std::size_t i = 0; i < m_file.cosmetics.size(); ++i) m_cosmetics[m_file.cosmetics[i].id] = i;
    for (std::size_t i = 0; i < m_file.packagedRivals.size(); ++i) m_packagedRivals[m_file.packagedRivals[i].id] = i;
    // Needs m_tricks filled, since the match length is summed through FindTrick. Zero means no
    // length found yet: lengths of 9000, 7000 and 8000 leave 7000.
    for (const PackagedRun& run : m_file.packagedRivals) {
        const int shortest = ShortestMatchMilliseconds(run.tricks);
        if (m_shortestPackagedMatch == 0 || shortest < m_shortestPackagedMatch) m_shortestPackagedMatch = shortest;
    }
}

GameDataFile GameData::ReadPackaged() {
    const std::optional<std::string> text = Package::ReadText(GameDataFile::PackagePath);
    if (!text) throw std::runtime_error("Missing " + (Package::Root() / GameDataFile::PackagePath).string());
    return FromJson<GameDataFile>(Json::Parse(*text));
}

const protocol::CatalogItem* GameData::FindItem(const std::string& id) const {
    return LookUp(m_file.catalog, m_items, id);
}

const std::vector<protocol::StoreItem>* GameData::FindStore(const std::string& id) const {
    const auto found = m_file.stores.find(id);
    return found == m_file.stores.end() ? nullptr : &found->second;
}

const TrickFacts* GameData::FindTrick(const std::string& id) const {
    return LookUp(m_file.tricks, m_tricks, id);
}

const CosmeticFacts* GameData::FindCosmetic(const std::string& id) const {
    return LookUp(m_file.cosmetics, m_cosmetics, id);
}

bool GameData::IsLocation(const std::string& id) const {
    const protocol::CatalogItem* item = FindItem(id);
    return item && item->HasTag(protocol::ItemTag::Location);
}

// Scans the list without a map, so the first of two bags with the same id is found.
const protocol::Rewardbag* GameData::FindBag(std::string_view id) const {
    const auto found = std::ranges::find(m_bags, id, &protocol::Rewardbag::Id);
    return found == m_bags.end() ? nullptr : &*found;
}

const PackagedRun* GameData::FindPackagedRival(const std::string& id) const {
    return LookUp(m_file.packagedRivals, m_packagedRivals, id);
}

int GameData::ShortestMatchMilliseconds(std::span<const int> tricks) const {
    if (tricks.empty()) return 0;
    int total = protocol::ShortestFinishMilliseconds();
    for (const int id : tricks) {
        // An unknown trick adds no time, so the total stays a lower bound.
        if (const TrickFacts* trick = FindTrick(id)) total += trick->shortestMilliseconds;
    }
    return total;
}

const protocol::PlayerProgression& GameData::Level(int level) const {
    // Levels count from 1 and positions from 0. With a top level of 50, level 0 reads the first
    // entry and level 99 the fiftieth.
    return m_levels[std::clamp(level, 1, TopLevel()) - 1];
}

} // namespace nd::service
