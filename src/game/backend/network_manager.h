#pragma once

#include "game/prelude.h"

#include "game/backend/records.h"
#include "game/modes/challenges/challenge.h"
#include "protocol/match_reward.h"
#include "protocol/paid.h"
#include "protocol/player_tournament.h"
#include "protocol/statistic.h"

namespace QovGameLogic {

/// What a match paid, and the balances and progress that it leaves.
using MatchReply = protocol::Paid<protocol::MatchReward>;

/// The front of the back end for the most used reads and functions. While connected it asks the service and saves the
/// replies; while disconnected it answers, inside the call, from those or from packaged data. It also watches the
/// connection, and lives for the whole run.
class NetworkManager : public Component {
public:
    enum class ConnectionStates { Disconnected, Connected };
    using CatalogList = std::vector<CatalogItem>;

    /// Seconds between two probes of the connection.
    static constexpr float POOLING_TIME = 10;
    static constexpr const char* OFFLINE_PATH = "Offline/";
    static constexpr const char* CHAMPION_PATH = "Offline/Champion/{0}";
    static constexpr const char* QUICKLY_PATH = "Offline/Quick/{0}";
    static constexpr const char* CATALOG_PATH = "Offline/Catalog/{0}";
    static constexpr const char* GAME_CONFIGURATION_PATH = "Offline/GameConfiguration/{0}";
    static constexpr const char* INVENTORY_PATH = "Offline/Inventory/Inventory";
    static constexpr const char* PLAYER_TITLE_DATA_PATH = "Offline/TitleData/{0}";

    /// Never null: made on first use.
    static NetworkManager* instance();

    /// Raised when a probe finds a change.
    Event<ConnectionStates> OnChangeConnection;

    void Start() override;

    [[nodiscard]] ConnectionStates GetConnectionState() const { return m_connectionState; }
    [[nodiscard]] bool IsConnected() const { return m_connectionState == ConnectionStates::Connected; }
    void SetConnection(ConnectionStates state) { m_connectionState = state; }
    /// The debug panel's connection switch. It leaves the state alone: only the probe of the link decides it.
    void SetDebugConnectState() {}
    /// Calls back at once while connected; otherwise when the connection alert has been closed.
    void SendAlertIfIsNotConnected(std::function<void(ConnectionStates)> isConnected);
    void TestConnection();

    virtual void Login(const std::string& titleId, LoginCallback callback);
    /// Answers 1 once the account is set up.
    void CustomizeNewPlayer(ReplyCallback<int> callback, ErrorCallback onError = {});
    /// `onError` also runs after a time-out, behind its alert.
    virtual void LoadGameConfiguration(std::function<void(const TitleDataResult&)> callback, ErrorCallback onError);
    /// Fills the four sub-catalogs. While disconnected it calls back once for each.
    virtual void LoadCatalog(const std::string& catalog, std::function<void(bool error)> callback);
    virtual void LoadInventory(ReplyCallback<InventoryResult> callback, bool showLoading);
    void LoadPlayerProfile(const std::string& backendId, ReplyCallback<AccountInfo> callback, bool showLoading);
    void LoadPlayerTitleData(std::vector<std::string> keys, UserDataCallback callback, bool showLoading,
                             ErrorCallback onError = {});

    /// "InAppPacks", "Scenes", "Customization" or "Tricks". Null when it has not been loaded.
    [[nodiscard]] const CatalogList* GetCatalog(const std::string& key);
    [[nodiscard]] CatalogList GetAllCatalog() const;

    /// The level-up challenge when one is due, else a bot's. With none to be had, an alert leads back to the menu.
    void GetAvailableChallenge(std::function<void(std::shared_ptr<Challenge>)> callback, int playerLevel);
    /// The reply has shown the balances and progress that the answer leaves. While disconnected there is no answer.
    virtual void AnswerChallenge(ReplyCallback<MatchReply> callback, const Challenge& challenge);

    /// Always goes to the service. The callback hears when the new run began, or null.
    void ResetLoginReward(ReplyCallback<std::int64_t> callback);
    /// Does nothing while disconnected.
    void SavePlayerDeck(const std::vector<int>& trickIds);

    // While disconnected these answer null.
    void GetPlayerTournaments(ReplyCallback<std::vector<protocol::PlayerTournament>> callback);
    void GetUnreadChallenges(ReplyCallback<std::vector<Challenge>> callback);

    // While disconnected these do nothing.
    /// Reports an answered challenge, and hands the new sums of the reply to the StatisticManager.
    void UpdateStatistics(const protocol::StatisticRequest& statistic);
    void UpdateStatistic(StatisticValue statistic);
    void LinkAccount();

    /// The service's time (UTC), or the device's local time while disconnected.
    void GetTime(std::function<void(DateTime)> callback, ErrorCallback onError = {});
    /// Answers when the new game day ends, in milliseconds since 1970.
    void UpdateUserTimestamp(ReplyCallback<std::int64_t> callback);
    void GetLeaderBoard(const std::string& statisticName, LeaderboardCallback callback);
    void GetOwnPlace(const std::string& statisticName, LeaderboardCallback callback);

protected:
    /// False when the sub-catalog is not packaged.
    bool AddPackagedCatalog(const std::string& key);
    void LoadPackagedInventory(const ReplyCallback<InventoryResult>& callback);

    std::map<std::string, CatalogList> m_catalog;

private:
    Routine Poll();
    void OnProbeResult(bool reachable);
    void ReturnToMenu();
    void SplitCatalog(const CatalogList& items);

    ConnectionStates m_connectionState = ConnectionStates::Connected;
    /// The offline edition's sub-catalogs, each read once.
    std::map<std::string, CatalogList> m_localCatalog;
};

} // namespace QovGameLogic
