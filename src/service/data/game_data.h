#pragma once

#include <span>
#include <unordered_map>

#include "protocol/player_progression.h"
#include "protocol/rewards.h"
#include "service/data/game_data_file.h"
#include "service/data/tuning.h"

namespace nd::service {

/// The game's data, ready for looking things up. It never changes while the service runs. The Find functions take any
/// text and give null for what does not exist.
class GameData {
public:
    explicit GameData(GameDataFile file);
    /// Throws when the package lacks it.
    static GameDataFile ReadPackaged();

    [[nodiscard]] const GameDataFile& File() const { return m_file; }
    [[nodiscard]] const Json& TitleData(std::string_view key) const { return m_file.titleData[key]; }
    /// The content of content/service/<name>.json.
    [[nodiscard]] const Json& Table(std::string_view name) const { return m_file.tables[name]; }
    [[nodiscard]] const Tuning& Tuned() const { return m_tuning; }

    [[nodiscard]] const protocol::CatalogItem* FindItem(const std::string& id) const;
    [[nodiscard]] const std::vector<protocol::StoreItem>* FindStore(const std::string& id) const;
    [[nodiscard]] const TrickFacts* FindTrick(const std::string& id) const;
    [[nodiscard]] const TrickFacts* FindTrick(int id) const { return FindTrick(std::to_string(id)); }
    [[nodiscard]] const CosmeticFacts* FindCosmetic(const std::string& id) const;
    [[nodiscard]] bool IsLocation(const std::string& id) const;
    [[nodiscard]] const protocol::Rewardbag* FindBag(std::string_view id) const;
    [[nodiscard]] const std::vector<protocol::Rewardbag>& Bags() const { return m_bags; }
    /// A rival that quick play packages with the game, by its challenge's id.
    [[nodiscard]] const PackagedRun* FindPackagedRival(const std::string& id) const;

    /// The least time that a match of these tricks takes, to the last kick's fall; unknown tricks take none.
    [[nodiscard]] int ShortestMatchMilliseconds(std::span<const int> tricks) const;
    /// The least time that a match against any packaged rival takes.
    [[nodiscard]] int ShortestPackagedMatchMilliseconds() const { return m_shortestPackagedMatch; }

    /// The nearest row for a level that the table lacks.
    [[nodiscard]] const protocol::PlayerProgression& Level(int level) const;
    [[nodiscard]] int TopLevel() const { return static_cast<int>(m_levels.size()); }

private:
    using Index = std::unordered_map<std::string, std::size_t>;

    GameDataFile m_file;
    Tuning m_tuning;
    std::vector<protocol::PlayerProgression> m_levels;
    std::vector<protocol::Rewardbag> m_bags;
    Index m_items;
    Index m_tricks;
    Index m_cosmetics;
    Index m_packagedRivals;
    int m_shortestPackagedMatch = 0;
};

} // namespace nd::service
