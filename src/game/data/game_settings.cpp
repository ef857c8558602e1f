#include "game/data/game_settings.h"

#include "game/data/file_manager.h"
#include "game/data/player_standing.h"
#include "game/data/save_manager.h"
#include "game/tricks/data/trick_data.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

constexpr const char* PlayerNameKey = "PN";

/// The content of the file "PROFILE".
struct DataToSave {
    std::shared_ptr<Profile> profile;
    int coins = 0;
    int points = 0;
    /// Absent from a save written before gems were kept, which leaves the packaged gems.
    std::optional<int> gems;

    void Fields(auto& field) {
        field("Profile", profile);
        field("Coins", coins);
        field("Points", points);
        field("Gems", gems);
    }
};

std::string SaveFolder() {
    return SaveManager::GetPersistentDataPath() + "/";
}

} // namespace

const Json& GameSettings::Config(const std::string& key) {
    struct Parsed {
        std::string text;
        Json value;
    };
    // Outlives every run: each entry keeps the text that it was parsed from.
    static std::map<std::string, Parsed> cache;
    static const Json missing;

    const auto found = gameConfig.find(key);
    if (found == gameConfig.end()) return missing;
    Parsed& parsed = cache[key];
    if (parsed.text != found->second) parsed = {found->second, Json::TryParse(found->second).value_or(Json())};
    return parsed.value;
}

void GameSettings::ApplyProfile(std::shared_ptr<Profile> profile) {
    user = std::move(profile);
    user->isLoggedInSocial |= m_loggedInSocial;
}

void GameSettings::MarkLoggedInSocial() {
    m_loggedInSocial = true;
    if (user) user->isLoggedInSocial = true;
}

void GameSettings::SaveData() {
    if (user) FileManager::Save(DataToSave{user, coins, points, gems}, SaveFolder(), PROFILE_SAVE);
}

void GameSettings::LoadSaveData() {
    const std::optional<DataToSave> saved = FileManager::LoadData<DataToSave>(SaveFolder(), PROFILE_SAVE);
    if (!saved || !saved->profile) return;
    ApplyProfile(saved->profile);
    points = saved->points;
    // The offline edition's own figures, which it saves as shown, with what was still to fly in saved as won.
    const Profile& player = *user;
    PlayerStanding::Hold(protocol::Amounts{{protocol::Currency::Coins, saved->coins + player.CoinsStillToLand()}});
    // Else the packaged gems would come back at each start, and what they bought would stay bought.
    if (saved->gems) PlayerStanding::Hold(protocol::Amounts{{protocol::Currency::Gems, *saved->gems}});
    PlayerStanding::Hold(protocol::Progress{
        .level = player.level(), .xp = player.xp() + player.XpStillToLand(), .reputation = player.Reputation});

    // The other card lists were built for the packaged profile, which knows nothing of the cards won since.
    std::erase_if(deactivatedTricks, [](const CardPtr& card) {
        return FindCard(user->deckStats, card->trick->id) || FindCard(user->activatedTricks, card->trick->id);
    });
    trickListIDs.clear();
    for (const CardPtr& card : user->deckStats) trickListIDs.push_back(card->trick->id);
}

void GameSettings::SavePlayerName(const std::string& name) {
    platform::Preferences::SetString(PlayerNameKey, name);
}

std::string GameSettings::GetPlayerName() {
    return platform::Preferences::GetString(PlayerNameKey);
}

void GameSettings::LoadOfflineInventory() {
    if (auto saved = FileManager::LoadData<std::vector<std::string>>(SaveFolder(), INVENTORY_SAVE)) {
        m_offlineInventory = std::move(*saved);
    }
}

void GameSettings::AddToOfflineInventory(const std::string& newId) {
    m_offlineInventory.push_back(newId);
    FileManager::Save(m_offlineInventory, SaveFolder(), INVENTORY_SAVE);
}

std::optional<PlayerProgression> GameSettings::GetPlayerProgressionByLevel(int level) {
    const std::vector<PlayerProgression> rows = GetPlayerProgressionList(Config("playerProgression"));
    const auto row = std::ranges::find(rows, level, &PlayerProgression::level);
    return row == rows.end() ? std::nullopt : std::optional(*row);
}

PlayerProgression GameSettings::GetNearestPlayerProgression(int level) {
    const std::vector<PlayerProgression> rows = GetPlayerProgressionList(Config("playerProgression"));
    const auto distance = [level](const PlayerProgression& row) { return std::abs(std::int64_t{row.level} - level); };
    const auto nearest = std::ranges::min_element(rows, {}, distance);
    if (nearest == rows.end() || nearest->level != level) Log::Error(Format("The level table has no level {}", level));
    return nearest == rows.end() ? PlayerProgression() : *nearest;
}

} // namespace QovGameLogic
