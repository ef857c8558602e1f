#include "game/data/game_settings.h"

#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/network_manager.h"
#include "game/data/file_manager.h"
#include "game/data/profile_reader.h"
#include "game/data/save_manager.h"
#include "game/match/game_app_director.h"
#include "game/modes/challenges/challenge.h"
#include "game/progression/energy/energy_manager.h"
#include "game/tricks/cards/card_builder.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/notifications/push_notification_controller.h"
#include "platform/preferences.h"
#include "protocol/profile_record.h"

namespace QovGameLogic {
namespace {

constexpr const char* PlayerNameKey = "PN";
constexpr const char* AdRemovalItem = "remove_ads_double_coins";
constexpr int EnergyFullNotification = 19;

/// The content of the file "PROFILE".
struct DataToSave {
    std::shared_ptr<Profile> profile;
    int coins = 0;
    int points = 0;

    void Fields(auto& field) {
        field("Profile", profile);
        field("Coins", coins);
        field("Points", points);
    }
};

std::string SaveFolder() {
    return SaveManager::GetPersistentDataPath() + "/";
}

void StartEnergy(const InventoryResult& reply) {
    EnergyManager& energy = *EnergyManager::instance();
    if (AppEventsController::Settings().DisableEnergy) {
        energy.m_disableEnergy = true;
        return;
    }
    energy.Initialize(reply);
    if (energy.RechargeEnergy && energy.Energy >= energy.RechargeEnergy->RechargeMax) {
        PushNotificationController::Instance()->ScheduleLocalNotification(EnergyFullNotification);
    }
}

void LogReply(const Json& reply) {
    Log::Info(reply.Text());
}

} // namespace

const Json& GameSettings::Config(const std::string& key) {
    struct Parsed {
        std::string text;
        Json value;
    };
    static std::map<std::string, Parsed> cache;
    static const Json missing;

    const auto found = gameConfig.find(key);
    if (found == gameConfig.end()) return missing;
    Parsed& parsed = cache[key];
    if (parsed.text != found->second) parsed = {found->second, Json::TryParse(found->second).value_or(Json())};
    return parsed.value;
}

void GameSettings::LoadInventory(Action onLoaded, bool showLoading, Action onFailure) {
    LoadOfflineInventory();
    const auto apply = [onLoaded, onFailure](const InventoryResult* reply) {
        if (!reply) return onFailure ? onFailure() : void();
        inventory = reply->Inventory;
        coins = protocol::AmountOf(reply->VirtualCurrency, protocol::Currency::Coins);
        gems = protocol::AmountOf(reply->VirtualCurrency, protocol::Currency::Gems);
        Contain(nullptr, [&] { StartEnergy(*reply); });
        RemovedAds = std::ranges::count(inventory, AdRemovalItem, &ItemInstance::ItemId) > 0;
        if (onLoaded) onLoaded();
    };
    NetworkManager::instance()->LoadInventory(apply, showLoading);
}

void GameSettings::LoadProfile(Action onLoaded, bool showLoading, std::function<void(ProfileFailure)> onFailure) {
    if (!onFailure) onFailure = [](ProfileFailure) {};
    const auto loadUserData = [=](const AccountInfo* reply) {
        if (!reply) return onFailure(ProfileFailure::NoAnswer);
        const auto read = [=, account = *reply](const UserData& data) {
            if (!data.contains("profile")) return onFailure(ProfileFailure::NotSetUp);
            std::shared_ptr<Profile> profile = ProfileReader::ReadProfile(account, data.at("profile").Value);
            if (!profile) return onFailure(ProfileFailure::NoAnswer);
            ApplyProfile(std::move(profile));
            ProfileReader::ReadOtherUserData(data);
            if (onLoaded) onLoaded();
        };
        NetworkManager::instance()->LoadPlayerTitleData(
            {"profile", "tutorialPlayed", "statistic", "trophies"}, read, showLoading,
            [onFailure](const ErrorReply&) { onFailure(ProfileFailure::NoAnswer); });
        // The offline answer came inside that call: the save game now replaces the packaged profile.
        if (AppEventsController::OfflineMode()) LoadSaveData();
    };
    NetworkManager::instance()->LoadPlayerProfile("", loadUserData, showLoading);
}

void GameSettings::ApplyProfile(std::shared_ptr<Profile> profile) {
    user = std::move(profile);
    user->isLoggedInSocial |= m_loggedInSocial;
}

void GameSettings::MarkLoggedInSocial() {
    m_loggedInSocial = true;
    if (user) user->isLoggedInSocial = true;
}

void GameSettings::UpdateReputation() {
    const auto apply = [](const UserData& data) {
        if (!data.contains("profile")) return;
        if (const auto record = Json::TryParse(data.at("profile").Value)) {
            user->Reputation = (*record)["reputation"].AsFloat();
        }
    };
    NetworkManager::instance()->LoadPlayerTitleData({"profile"}, apply, false);
}

void GameSettings::RefreshFromService(Action onRefreshed) {
    if (AppEventsController::OfflineMode()) return;
    const auto readProfile = [onRefreshed](const UserData& data) {
        if (!user || !data.contains("profile")) return;
        const Json json = Json::TryParse(data.at("profile").Value).value_or(Json());
        const auto record = TryFromJson<protocol::ProfileRecord>(json);
        if (!record) return;
        user->Reputation = record->reputation;
        if (user->level() != record->level) {
            user->SetLevel(record->level);
            user->currentLevelPlayerProgression = GetNearestPlayerProgression(record->level);
            user->maxDeckLenght = user->currentLevelPlayerProgression.slots;
        }
        user->SetXp(record->xp);
        if (onRefreshed) onRefreshed();
    };
    const auto readBalances = [onRefreshed](const InventoryResult* reply) {
        if (!reply) return;
        coins = protocol::AmountOf(reply->VirtualCurrency, protocol::Currency::Coins);
        gems = protocol::AmountOf(reply->VirtualCurrency, protocol::Currency::Gems);
        ReadCardLevels(reply->Inventory);
        SaveData();
        if (onRefreshed) onRefreshed();
    };
    // Straight to the service: the network manager would answer a lost link with what it saved long ago.
    BackendController::LoadPlayerTitleData({"profile"}, readProfile, false);
    BackendController::LoadUserInventory(readBalances, false);
}

void GameSettings::SaveData() {
    if (user) FileManager::Save(DataToSave{user, coins, points}, SaveFolder(), PROFILE_SAVE);
}

void GameSettings::LoadSaveData() {
    const std::optional<DataToSave> saved = FileManager::LoadData<DataToSave>(SaveFolder(), PROFILE_SAVE);
    if (!saved || !saved->profile) return;
    ApplyProfile(saved->profile);
    coins = saved->coins;
    points = saved->points;

    // The other card lists were built for the packaged profile, which knows nothing of the cards won since.
    std::erase_if(deactivatedTricks, [](const CardPtr& card) {
        return FindCard(user->deckStats, card->trick->id) || FindCard(user->activatedTricks, card->trick->id);
    });
    trickListIDs.clear();
    for (const CardPtr& card : user->deckStats) trickListIDs.push_back(card->trick->id);
}

void GameSettings::SaveCosmetics(Action onSaved, bool showLoading) {
    if (AppEventsController::OfflineMode()) return SaveData();
    const auto finish = [onSaved](const Json& reply) {
        LogReply(reply);
        if (onSaved) onSaved();
    };
    BackendController::Call(protocol::functions::SaveCosmeticData, finish,
                            {.cosmeticProfile = user->cosmeticProfile, .profileSceneId = user->profileSceneId},
                            showLoading);
}

void GameSettings::SetUserSummon(ActorList summon) {
    AnalyticsController::CustomEvent("Star", "Choose Qov STAR", {{"StarChoosed", EnumName(summon)}});
    user->selectedSummon = summon;
    if (!AppEventsController::OfflineMode()) {
        BackendController::Call(protocol::functions::SaveSelectedActor, LogReply, EnumName(summon));
    }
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

std::vector<ItemInstance> GameSettings::filterPlayerInventory(const std::string& catalog) {
    std::vector<ItemInstance> owned;
    if (const std::vector<CatalogItem>* items = NetworkManager::instance()->GetCatalog(catalog)) {
        std::ranges::copy_if(inventory, std::back_inserter(owned), [&](const ItemInstance& item) {
            return std::ranges::count(*items, item.ItemId, &CatalogItem::ItemId) > 0;
        });
    }
    return owned;
}

bool GameSettings::isLevelUpChalange() {
    // Another player's challenge stays what it is while a level-up is due.
    const std::shared_ptr<Challenge>& playing = GameAppDirector::currentChallenge;
    if (playing && playing->status == Challenge::OpenToFriend) return false;
    return user && user->xp() + user->xpWon >= user->currentLevelPlayerProgression.xp;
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
