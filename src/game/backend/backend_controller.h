#pragma once

#include "game/prelude.h"

#include "game/backend/purchase_outcome.h"
#include "game/backend/records.h"
#include "protocol/server_functions.h"

namespace QovGameLogic {

/// Every request that the game makes of its service. See docs/app.md.
///
/// Replies come in a later frame (a cached list comes inside the call), often after the screen that asked has gone:
/// wrap callbacks in Guard or Keep. Any callback may be null. `showLoading` blocks input until the reply.
class BackendController {
public:
    static constexpr const char* loadingLockScene = "BackendLoadingScene";
    /// Empty until a login has succeeded.
    static inline std::string BackendId;
    static inline const StartState BackendIdAtStart{BackendId};
    static inline std::string SessionTicket;
    static inline const StartState SessionTicketAtStart{SessionTicket};

    /// What a call's reply is handed to: the Json itself for a function whose record names no reply type, and
    /// otherwise the reply read into its record, or null when there was no answer. A reply that does not read as its
    /// record goes to `onError` as an error, or where there is none as null.
    template <class Reply>
    using CallbackFor = std::conditional_t<std::is_same_v<Reply, Json>, FunctionCallback, ReplyCallback<Reply>>;

    /// Runs a server function, named by its record in protocol/server_functions.h. The callback gets its reply, or
    /// null after the watchdog's alert. After an error reply it is not called: only `onError` is. A reply that comes
    /// after the watchdog's alert goes to `onLateReply`, for a call whose effect the game must not miss. A reply that
    /// holds protocol::Balances, or protocol::Standing, late or not, is shown as the balances, or the level, experience
    /// and reputation, before any callback hears of it.
    template <class Argument, class Reply>
    static void Call(const protocol::FunctionRecord<Argument, Reply>& function, CallbackFor<Reply> callback,
                     const std::type_identity_t<Argument>& argument, bool showLoading = true,
                     ErrorCallback onError = {}, CallbackFor<Reply> onLateReply = {}) {
        Json written;
        if constexpr (!std::is_same_v<Argument, protocol::NoArgument>) written = ToJson(argument);
        CallFunction(function.name, Reading<Reply>(std::move(callback), onError), written, showLoading, onError,
                     Reading<Reply>(std::move(onLateReply), {}));
    }
    template <class Reply>
    static void Call(const protocol::FunctionRecord<protocol::NoArgument, Reply>& function, CallbackFor<Reply> callback,
                     bool showLoading = true, ErrorCallback onError = {}, CallbackFor<Reply> onLateReply = {}) {
        CallFunction(function.name, Reading<Reply>(std::move(callback), onError), Json(), showLoading, onError,
                     Reading<Reply>(std::move(onLateReply), {}));
    }

    /// Takes a hold on the input lock. Only the first holder can raise it, but all keep it up.
    /// A key for one purchase, which the service charges once however often the request comes: unique to this device
    /// and moment, and drawing on no random source, so that a run stays repeatable.
    [[nodiscard]] static std::string NewChargeKey();

    static void ShowLoadingScreen(bool showLoading);
    static void HideLoadingScreen();
    [[nodiscard]] static int LoadingLockCounter() { return loadingLockCounter; }

    // The account.
    static void Login(const std::string& titleId, LoginCallback callback);
    static void IOSLogin(const std::string& titleId, LoginCallback callback);
    static void CustomLogin(const std::string& titleId, LoginCallback callback, bool showLoading);
    static void GamesServiceLogin(const std::string& serverAuthCode);
    static void GameCenterLogin(const std::string& gameCenterId);
    static void LinkGamesServiceAccount(const std::string& serverAuthCode, bool forceLink);
    static void LinkGameCenterAccount(const std::string& gameCenterId, bool forceLink);
    [[nodiscard]] static bool isLogged() { return !BackendId.empty(); }
    /// An empty id means the player's own account.
    static void LoadPlayerProfile(const std::string& backendId, ReplyCallback<AccountInfo> callback, bool showLoading);
    /// The callback follows the name alone: true, false, or null after a time-out; with `onError`, an error reply
    /// goes there in place of the false. Empty texts change nothing.
    static void UpdatePlayerProfile(const std::string& name, const std::string& minimumAgeRange,
                                    const std::string& gender, const std::string& email,
                                    const std::string& pictureProfile, FunctionCallback callback, bool showLoading,
                                    ErrorCallback onError = {});

    // The player's data ("title data" here means the player's own keys) and the game's.
    /// Absent keys are left out. After a time-out the alert's OK asks again.
    static void LoadPlayerTitleData(std::vector<std::string> keys, UserDataCallback callback, bool showLoading,
                                    ErrorCallback onError = {});
    /// Calls back with true, and not at all after an error.
    static void SavePlayerTitleData(std::map<std::string, std::string> data, FunctionCallback callback,
                                    bool showLoading);
    static void UpdatePlayerData(const std::string& key, const std::string& data, Action onOk = {},
                                 Action onError = {});
    /// An error is only answered when the watchdog fires.
    static void GetTitleData(std::vector<std::string> keys, ReplyCallback<TitleDataResult> callback);
    /// The same with no watchdog and no alert, for a read that its caller repeats on its own: an error answers null at
    /// once, and a request that the service never answers is never answered.
    static void GetTitleDataQuietly(std::vector<std::string> keys, ReplyCallback<TitleDataResult> callback);
    /// Never blocks input: the clock is read for a countdown on a screen that is in use, where the lock would swallow
    /// a tap. After an error only `onError` is called back.
    static void GetTime(std::function<void(DateTime)> callback, ErrorCallback onError = {});

    // Goods.
    static void LoadCatalog(const std::string& catalog, ReplyCallback<std::vector<CatalogItem>> callback);
    /// In the offline edition a store that is not packaged is never answered.
    static void LoadStore(const std::string& storeID, const std::string& catalogID,
                          ReplyCallback<std::vector<StoreItem>> callback, bool showLoading);
    static void LoadUserInventory(ReplyCallback<InventoryResult> callback, bool showLoading);
    /// Once bought, the shown balances are those of the service's reply, before the callback hears of it. A stale
    /// price also drops the store's local copy, so that loading the store again gives the service's price.
    static void PurchaseItem(const std::string& itemID, const std::string& catalog, const std::string& storeID,
                             const std::string& virtualCurrency, int price,
                             std::function<void(PurchaseOutcome)> callback, bool showLoading);
    static void StartPurchase(const std::string& itemID, std::function<void(bool)> callback, bool showLoading);
    /// Shows the coins and gems of a reply in protocol::Balances's form, as the service holds them, less a match's
    /// winnings that still fly in to the counters (PlayerStanding).
    static void ShowBalances(const Json& reply);
    static void ShowBalances(const protocol::Balances& balances);
    /// Shows the level, experience and reputation of a reply, as the service holds them, less a match's experience
    /// that still flies in to the counters (PlayerStanding).
    static void ShowProgress(const protocol::Standing& standing);
    static void AddOrRemoveVirtualCurrency(const std::string& virtualCurrency, int amount,
                                           std::function<void(const protocol::CurrencyResult&)> onResult,
                                           ErrorCallback onError);

    // Rankings.
    static void UpdateScore(int score);
    static void UpdateStatistics(std::vector<StatisticValue> statistics);
    static void UpdateStatistic(StatisticValue statistic) { UpdateStatistics({std::move(statistic)}); }
    static void GetLeaderboard(const std::string& statisticName, LeaderboardCallback callback);
    static void GetFriendsLeaderboard(const std::string& statisticName, LeaderboardCallback callback);
    /// The player's own row, alone; none when the player has no value there.
    static void GetOwnPlace(const std::string& statisticName, LeaderboardCallback callback);
    static void GetFriends(ReplyCallback<std::vector<FriendInfo>> callback);

private:
    template <class Reply>
    static FunctionCallback Reading(CallbackFor<Reply> callback, ErrorCallback onError) {
        if constexpr (std::is_same_v<Reply, Json>) {
            return callback;
        } else {
            return [callback = std::move(callback), onError = std::move(onError)](const Json& result) {
                const std::optional<Reply> reply = TryFromJson<Reply>(result);
                if (!reply && !result.IsNull()) {
                    const std::string message = "A reply of another shape than its record: " + result.Dump();
                    Log::Error(message);
                    if (onError) return onError({.code = protocol::ErrorCode::Unknown, .message = message});
                }
                if constexpr (std::is_base_of_v<protocol::Balances, Reply>) {
                    if (reply) ShowBalances(static_cast<const protocol::Balances&>(*reply));
                }
                if constexpr (std::is_base_of_v<protocol::Standing, Reply>) {
                    if (reply) ShowProgress(*reply);
                }
                if (callback) callback(reply ? &*reply : nullptr);
            };
        }
    }

    /// Null `args` means no argument.
    static void CallFunction(const std::string& functionName, FunctionCallback callback, const Json& args,
                             bool showLoading, ErrorCallback onError, FunctionCallback onLateReply);
    static void OfflinePurchase(const std::string& itemID, const std::string& currency, int price,
                                const std::function<void(PurchaseOutcome)>& callback);

    static inline int loadingLockCounter = 0;
    static inline const StartState loadingLockCounterAtStart{loadingLockCounter};
};

} // namespace QovGameLogic
