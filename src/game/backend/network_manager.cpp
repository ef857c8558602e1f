/*
 * Routes back-end requests by the connection state. While connected they go to the service, and
 * the replies for configuration, sub-catalogs, inventory, profile and user data are also written
 * to files. While disconnected those files are read first, with packaged text behind them for all
 * but the profile. Sub-catalogs are kept in m_catalog, filled by SplitCatalog or
 * AddPackagedCatalog, so a catalog load has to come before the lookups that read it.
 */
#include "game/backend/network_manager.h"

#include "base/package.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/client/reply_handling.h"
#include "game/backend/client/service_client.h"
#include "game/backend/client/watched_request.h"
#include "game/competitions/games_service/social_manager.h"
#include "game/data/mobile_save_manager.h"
#include "game/data/statistic_manager.h"
#include "protocol/wire.h"

namespace QovGameLogic {
namespace {

using Texts = std::map<std::string, std::string>;
namespace functions = protocol::functions;

/// Offline, the callback hears null at once.
template <class Function, class... Argument>
void CallOrAnswerNull(bool connected, const Function& function, FunctionCallback callback,
                      const Argument&... argument) {
    if (!connected) return Answer(callback, Json());
    BackendController::Call(function, std::move(callback), argument...);
}

// These names are shared by the saving and the reading side. After a rename, replies saved under
// the old name are no longer found.
constexpr const char* ConfigurationFile = "gameConfigurations";
constexpr const char* InventoryFile = "Inventory";
constexpr const char* AccountFile = "profile";

// Packaged texts are looked up by name, so a new packaged key is found only once it is listed
// here.
constexpr const char* PackagedConfigurationKeys[] = {"commonTraining",
                                                     "costToLevelUp",
                                                     "environment",
                                                     "gameSettings",
                                                     "intenseTraining",
                                                     "playerLevelUpChallenge",
                                                     "playerProgression",
                                                     "quantityToLevelUp",
                                                     "starChallengeSequence",
                                                     "starLevelUpChallenge",
                                                     "locationUnlockLevel",
                                                     "CatalogVersion",
                                                     "availableDailyTasks",
                                                     "dailyGoalPrizeTable",
                                                     "Bag",
                                                     "GameVersion",
                                                     "Actor",
                                                     "loginRewardPrizes_v2",
                                                     "freeGift"};

// The prefix keeps user data apart from the other saved files: the key "profile" gives
// "PlayerTitleData_profile" and so cannot overwrite AccountFile.
std::string UserDataFile(const std::string& key) {
    return "PlayerTitleData_" + key;
}

/// Nothing when the reply was never saved or its file is damaged.
template <class T>
std::optional<T> SavedReply(const std::string& name) {
    return MobileSaveManager::FileExist(name) ? MobileSaveManager::Load<T>(name) : std::nullopt;
}

// Wraps a callback so that the reply is saved before it is handed on. Only the pointer `name` is
// captured, so the text must outlive the request, as the file name constants do.
template <class Reply>
ReplyCallback<Reply> SavingAs(const char* name, ReplyCallback<Reply> callback) {
    return [name, callback = std::move(callback)](const Reply* reply) {
        // A null reply leaves the earlier file in place, ready for the next disconnected read, and
        // still reaches the callback.
        if (reply) MobileSaveManager::Save(*reply, name);
        Answer(callback, reply);
    };
}

Texts OfflineConfiguration() {
    // A saved configuration is taken whole: packaged keys do not fill gaps in it.
    if (std::optional<Texts> saved = SavedReply<Texts>(ConfigurationFile)) return std::move(*saved);
    Texts packaged;
    for (const char* key : PackagedConfigurationKeys) {
        // A key without a packaged text is left out of the map, so readers must allow for its
        // absence.
        if (auto text = Package::ReadText(Format(NetworkManager::GAME_CONFIGURATION_PATH, key))) packaged[key] = *text;
    }
    return packaged;
}

UserData OfflineUserData(const std::vector<std::string>& keys) {
    UserData data;
    for (const std::string& key : keys) {
        // Decided key by key, so one result can mix saved and packaged values. A key with neither
        // gets no entry at all.
        if (const auto saved = SavedReply<UserDataRecord>(UserDataFile(key))) {
            data[key] = *saved;
        } else if (const auto text = Package::ReadText(Format(NetworkManager::PLAYER_TITLE_DATA_PATH, key))) {
            // The package holds just the text, so the other fields of the record keep their
            // defaults.
            data[key].Value = *text;
        }
    }
    return data;
}

} // namespace

NetworkManager* NetworkManager::instance() {
    return &FindOrCreate<NetworkManager>("NetworkManager");
}

void NetworkManager::Login(const std::string& titleId, LoginCallback callback) {
    // While disconnected `titleId` goes unused, and the code alone does not tell the caller that
    // no login took place.
    if (!IsConnected()) return Answer(callback, LoginCode::ExistingAccount);
    BackendController::Login(titleId, std::move(callback));
}

void NetworkManager::CustomizeNewPlayer(ReplyCallback<int> callback, ErrorCallback onError) {
    constexpr int Equipped = 1;
    // The pointer refers to a local, so the callback must copy the number if it needs it later.
    if (!IsConnected()) return Answer(callback, &Equipped);
    BackendController::Call(functions::CustomizeNewPlayer, std::move(callback), false, std::move(onError));
}

void NetworkManager::LoadGameConfiguration(std::function<void(const TitleDataResult&)> callback,
                                           ErrorCallback onError) {
    if (!IsConnected()) return Answer(callback, TitleDataResult{OfflineConfiguration()});
    // The time-out, the reply and the error compete for one outcome. Once the time-out has run
    // `onError`, Settle answers false to whatever arrives later, so the caller does not hear
    // twice.
    const WatchedRequest request([onError] { Answer(onError, ErrorReply{.message = "The request timed out"}); });
    ServiceClient::Ask<TitleDataResult>(
        protocol::Route::TitleData, ToJson(protocol::KeysRequest()),
        [request, callback](const TitleDataResult& result) {
            // Saving does not depend on Settle: a reply that comes after the time-out still
            // refreshes the file, though its callback is withheld.
            MobileSaveManager::Save(result.Data, ConfigurationFile);
            if (request.Settle()) Answer(callback, result);
        },
        [request, onError](const ErrorReply& error) {
            if (request.Settle()) Answer(onError, error);
        });
}

void NetworkManager::LoadCatalog(const std::string& catalog, std::function<void(bool)> callback) {
    if (IsConnected()) {
        BackendController::LoadCatalog(catalog, Guard(this, [this, callback](const CatalogList* items) {
                                           if (items) SplitCatalog(*items);
                                           // The flag means error, so a null list reports true.
                                           // m_catalog then keeps what it held before.
                                           Answer(callback, items == nullptr);
                                       }));
        return;
    }
    for (const protocol::SubCatalog& part : protocol::SubCatalogs) {
        std::optional<CatalogList> saved = SavedReply<CatalogList>(part.key);
        if (saved) m_catalog[part.key] = std::move(*saved);
        // Moving the list out of `saved` leaves the optional engaged, so it still tells whether a
        // file was read. The package is tried only when none was, and true is reported only when
        // both sources fail.
        Answer(callback, !saved && !AddPackagedCatalog(part.key));
    }
}

// Files the full catalog under the sub-catalog keys by tag. An item with two of the tags lands in
// two lists, and an item with none of them is dropped.
void NetworkManager::SplitCatalog(const CatalogList& items) {
    for (const protocol::SubCatalog& part : protocol::SubCatalogs) {
        CatalogList& list = m_catalog[part.key];
        // The list may hold an earlier load, and copy_if appends, so without this a second load
        // would double the items.
        list.clear();
        std::ranges::copy_if(items, std::back_inserter(list), [&](const auto& item) { return item.HasTag(part.tag); });
        MobileSaveManager::Save(list, part.key);
    }
}

// A missing text and a text that does not parse are both reduced to a null Json, so the one check
// on `items` covers every kind of failure.
bool NetworkManager::AddPackagedCatalog(const std::string& key) {
    const Json json = Json::TryParse(Package::ReadText(Format(CATALOG_PATH, key)).value_or("")).value_or(Json());
    // The tricks are packaged as a bare list, the others as a whole catalog reply.
    std::optional<CatalogList> items = TryFromJson<CatalogList>(json.IsArray() ? json : json["Catalog"]);
    // Stored only after a successful read, so a failure leaves an earlier list untouched.
    if (items) m_catalog[key] = std::move(*items);
    return items.has_value();
}

// The result points at the stored list itself. Adding other keys to the map does not move it, but
// a reload changes the list behind it, so fetch it again after a load.
const NetworkManager::CatalogList* NetworkManager::GetCatalog(const std::string& key) {
    const bool packaged = AppEventsController::OfflineMode();
    if (packaged && !m_localCatalog.contains(key)) {
        Log::Info("Load  " + key);
        // A failed read stores nothing, so the next call for the same key tries the package again.
        if (auto items = ParseRecord<CatalogList>(Package::ReadText("LocalData/" + key).value_or(""))) {
            m_localCatalog[key] = std::move(*items);
        }
    }
    const auto& catalogs = packaged ? m_localCatalog : m_catalog;
    if (const auto found = catalogs.find(key); found != catalogs.end()) return &found->second;
    Log::Warn("Catalog doenst have this key");
    return nullptr;
}

// Joins copies of the lists in the order of SubCatalogs, skipping those not loaded. An item filed
// under two tags appears twice, so the size is not a count of distinct items.
NetworkManager::CatalogList NetworkManager::GetAllCatalog() const {
    CatalogList all;
    for (const protocol::SubCatalog& part : protocol::SubCatalogs) {
        const auto found = m_catalog.find(part.key);
        if (found != m_catalog.end()) all.insert(all.end(), found->second.begin(), found->second.end());
    }
    return all;
}

void NetworkManager::LoadInventory(ReplyCallback<InventoryResult> callback, bool showLoading) {
    if (IsConnected()) return BackendController::LoadUserInventory(SavingAs(InventoryFile, callback), showLoading);
    // A saved reply takes precedence, and the package serves when none was saved or its file is
    // damaged. The callback must copy what it keeps, as the record ends with this statement.
    if (const auto saved = SavedReply<InventoryResult>(InventoryFile)) return Answer(callback, &*saved);
    LoadPackagedInventory(callback);
}

void NetworkManager::LoadPackagedInventory(const ReplyCallback<InventoryResult>& callback) {
    const auto inventory = ParseRecord<InventoryResult>(Package::ReadText(INVENTORY_PATH).value_or(""));
    if (inventory) Answer(callback, &*inventory);
}

void NetworkManager::LoadPlayerProfile(const std::string& backendId, ReplyCallback<AccountInfo> callback,
                                       bool showLoading) {
    if (IsConnected()) {
        return BackendController::LoadPlayerProfile(backendId, SavingAs(AccountFile, callback), showLoading);
    }
    // Without a saved profile the callback gets a default AccountInfo, not null, so a null check
    // does not reveal that nothing was known.
    const AccountInfo account = SavedReply<AccountInfo>(AccountFile).value_or(AccountInfo());
    Answer(callback, &account);
}

void NetworkManager::LoadPlayerTitleData(std::vector<std::string> keys, UserDataCallback callback, bool showLoading,
                                         ErrorCallback onError) {
    if (!IsConnected()) return Answer(callback, OfflineUserData(keys));
    const auto save = [keys, callback](const UserData& data) {
        // By the keys that were asked for: a key that the peer chose must not become a file name.
        for (const std::string& key : keys) {
            // A key that the reply lacks is skipped, as `at` would throw for it. Its earlier file
            // stays and still serves disconnected reads.
            if (data.contains(key)) MobileSaveManager::Save(data.at(key), UserDataFile(key));
        }
        Answer(callback, data);
    };
    BackendController::LoadPlayerTitleData(keys, save, showLoading, std::move(onError));
}

void NetworkManager::AnswerChallenge(ReplyCallback<MatchReply> callback, const Challenge& challenge) {
    if (IsConnected()) BackendController::Call(functions::AnswerChallenge, std::move(callback), challenge, false);
}

void NetworkManager::ResetLoginReward(ReplyCallback<std::int64_t> callback) {
    BackendController::Call(functions::ResetLoginReward, std::move(callback));
}

void NetworkManager::SavePlayerDeck(const std::vector<int>& trickIds) {
    // The callback is empty, so the caller does not learn whether the deck was stored.
    if (IsConnected()) BackendController::Call(functions::SavePlayerDeck, {}, trickIds);
}

void NetworkManager::GetPlayerTournaments(ReplyCallback<std::vector<protocol::PlayerTournament>> callback) {
    // Null keeps "no answer" distinct from a player who has no tournaments, which is an empty
    // list.
    if (!IsConnected()) return Answer(callback, nullptr);
    BackendController::Call(functions::GetPlayerTournaments, std::move(callback));
}

void NetworkManager::GetUnreadChallenges(ReplyCallback<std::vector<Challenge>> callback) {
    if (!IsConnected()) return Answer(callback, nullptr);
    BackendController::Call(functions::GetUnreadChallenges, std::move(callback));
}

void NetworkManager::UpdateStatistics(const protocol::StatisticRequest& statistic) {
    // Local statistics change only on the service's reply. A null reply leaves the old sums
    // standing.
    const auto store = [](const protocol::Statistic* reply) {
        if (reply) StatisticManager::SetStatistic(*reply);
    };
    // The request travels as JSON text in a single argument, not as an object.
    if (IsConnected()) BackendController::Call(functions::UpdateStatistic, store, ToJson(statistic).Dump());
}

void NetworkManager::UpdateStatistic(StatisticValue statistic) {
    if (IsConnected()) BackendController::UpdateStatistic(std::move(statistic));
}

void NetworkManager::LinkAccount() {
    if (IsConnected()) SocialManager::LinkAccount();
}

void NetworkManager::GetTime(std::function<void(DateTime)> callback, ErrorCallback onError) {
    // The service's time is UTC, as are its time stamps that countdowns are measured against.
    if (!IsConnected()) return Answer(callback, WallClock::UtcNow());
    BackendController::GetTime(std::move(callback), std::move(onError));
}

void NetworkManager::UpdateUserTimestamp(ReplyCallback<std::int64_t> callback) {
    const std::int64_t now = WallClock::UnixMilliseconds();
    // While disconnected the device's present time is the answer, again through a pointer that is
    // good only during the call.
    if (!IsConnected()) return Answer(callback, &now);
    BackendController::Call(functions::UpdateUserTimestamp, std::move(callback));
}

void NetworkManager::GetLeaderBoard(const std::string& statisticName, LeaderboardCallback callback) {
    // The callback still runs while disconnected, with no entries and true as its second argument,
    // so a waiting caller hears back. GetOwnPlace does the same.
    if (!IsConnected()) return Answer(callback, std::vector<LeaderboardEntry>(), true);
    BackendController::GetLeaderboard(statisticName, std::move(callback));
}

void NetworkManager::GetOwnPlace(const std::string& statisticName, LeaderboardCallback callback) {
    if (!IsConnected()) return Answer(callback, std::vector<LeaderboardEntry>(), true);
    BackendController::GetOwnPlace(statisticName, std::move(callback));
}

} // namespace QovGameLogic
