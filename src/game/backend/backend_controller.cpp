/*
 * Sends requests through ServiceClient and brings the replies back to the caller's callbacks.
 * Calls that need a time-out carry a WatchedRequest, whose Settle tells a timely reply from a late
 * one; SavePlayerTitleData holds the lock counter itself, and the rest use neither. What a failure
 * gives the caller differs by method: null, an empty list with a flag, a call to the error
 * handler, or just a log line.
 */
#include "game/backend/backend_controller.h"

#include "game/backend/client/reply_handling.h"
#include "game/backend/client/service_client.h"
#include "game/backend/client/watched_request.h"
#include "protocol/wire.h"

namespace QovGameLogic {
namespace {

namespace Route = protocol::Route;

// Shared by the three rankings, which differ only in route. The last argument marks failure, so a
// caller can tell an error from a ranking that is really empty.
void LoadLeaderboard(const char* route, const std::string& statisticName, const LeaderboardCallback& callback) {
    ServiceClient::Ask<protocol::LeaderboardResult>(
        route, ToJson(protocol::LeaderboardRequest{.statistic = statisticName}),
        [callback](const protocol::LeaderboardResult& result) { Answer(callback, result.Leaderboard, false); },
        [callback](const ErrorReply& error) {
            Log::Error("Occurs an error - " + error.message);
            Answer(callback, std::vector<LeaderboardEntry>(), true);
        });
}

} // namespace

void BackendController::CallFunction(const std::string& functionName, FunctionCallback callback, const Json& args,
                                     bool showLoading, ErrorCallback onError, FunctionCallback onLateReply) {
    const WatchedRequest request(showLoading, [callback] { Answer(callback, Json()); });
    ServiceClient::Post(
        protocol::FunctionPath(functionName), args,
        [request, callback, onLateReply](const Json& reply) {
            // Once the watchdog has fired, the callback has already had its null, so a late result
            // goes to onLateReply and the callback is not run twice.
            request.Settle() ? Answer(callback, reply["result"]) : Answer(onLateReply, reply["result"]);
        },
        [request, onError, functionName](const ErrorReply& error) {
            Log::Error(Format("Error on load script from cloud: {} ({})", error.message, functionName));
            // An error that comes after the time-out is only logged, since the caller has already
            // been answered.
            if (request.Settle()) Answer(onError, error);
        });
}

std::string BackendController::NewChargeKey() {
    // Outlives every run: no two charges of one process may share a key.
    static int made = 0;
    // The counter separates keys made in the same millisecond, which end in -1 and -2, say. It
    // starts again at 1 in each process, where the clock part keeps the keys of different runs
    // apart.
    return Format("{}-{}-{}", BackendId, WallClock::UnixMilliseconds(), ++made);
}

// Scene requests are carried out in order, so a release that overtakes the load still takes the scene away.
void BackendController::ShowLoadingScreen(bool showLoading) {
    // The presence check avoids loading the scene a second time when it is still there from an
    // earlier hold.
    if (showLoading && loadingLockCounter == 0 && !Scenes::IsPresent(loadingLockScene)) {
        Scenes::LoadAdditive(loadingLockScene);
    }
    // Counted even when showLoading is false, so each call needs its own HideLoadingScreen.
    // Show(true), Show(false), Hide, Hide takes the counter through 1, 2, 1, 0, and the scene goes
    // only at the last step.
    ++loadingLockCounter;
}

void BackendController::HideLoadingScreen() {
    // Stops at 0, because a surplus Hide would otherwise leave -1, and the next Show, which looks
    // for exactly 0, would not raise the lock.
    loadingLockCounter = std::max(loadingLockCounter - 1, 0);
    if (loadingLockCounter == 0 && Scenes::IsPresent(loadingLockScene)) Scenes::Unload(loadingLockScene);
}

void BackendController::LoadPlayerTitleData(std::vector<std::string> keys, UserDataCallback callback, bool showLoading,
                                            ErrorCallback onError) {
    // A late reply is as good as a timely one, but the caller must not hear from both it and the repeat.
    const auto answered = std::make_shared<bool>(false);
    // The repeat below is given this wrapper as its callback, so both requests end at the same
    // flag: whichever replies first sets it, and the other's data is dropped.
    const UserDataCallback once = [answered, callback](const UserData& data) {
        if (!std::exchange(*answered, true)) Answer(callback, data);
    };
    // Nothing is answered at the time-out itself. The flag is tested again when the repeat is
    // asked for, as a late reply may have come while the alert stood open.
    const WatchedRequest request(showLoading, nullptr, [=] {
        if (!*answered) LoadPlayerTitleData(keys, once, showLoading, onError);
    });
    ServiceClient::Ask<protocol::UserDataResult>(
        Route::ReadUserData, ToJson(protocol::KeysRequest{keys}),
        [request, once](const protocol::UserDataResult& result) {
            // The result of Settle is ignored on purpose here, because late data is still
            // delivered; a late error, below, is not.
            request.Settle();
            Log::Info("User Data Loaded");
            once(result.Data);
        },
        [request, onError](const ErrorReply& error) {
            Log::Error("LoadPlayerUserData error: " + error.message);
            if (request.Settle()) Answer(onError, error);
        });
}

void BackendController::SavePlayerTitleData(std::map<std::string, std::string> data, FunctionCallback callback,
                                            bool showLoading) {
    // Called even when showLoading is false, since both replies release a hold without looking at
    // that flag.
    ShowLoadingScreen(showLoading);
    ServiceClient::Post(
        Route::WriteUserData, ToJson(protocol::WriteUserDataRequest{std::move(data)}),
        [callback](const Json&) {
            // Released before the callback runs, so the callback does not find this request's own
            // hold still in place.
            HideLoadingScreen();
            Log::Info("Title Data Saved");
            Answer(callback, Json(true));
        },
        [](const ErrorReply& error) {
            HideLoadingScreen();
            Log::Error("SavePlayerTitleData error: " + error.message);
        });
}

// Writes a single key without touching the input lock and, unlike SavePlayerTitleData, tells the
// caller of a failure.
void BackendController::UpdatePlayerData(const std::string& key, const std::string& data, Action onOk, Action onError) {
    ServiceClient::Post(
        Route::WriteUserData, ToJson(protocol::WriteUserDataRequest{{{key, data}}}),
        [=](const Json&) {
            Answer(onOk);
            Log::Info(Format("Player Data {} updated with value: {}", key, data));
        },
        [onError](const ErrorReply& error) {
            Answer(onError);
            Log::Error("Error on Update Player Data " + WithDetails(error));
        });
}

void BackendController::GetTitleData(std::vector<std::string> keys, ReplyCallback<TitleDataResult> callback) {
    const WatchedRequest request([callback] { Answer(callback, nullptr); });
    ServiceClient::Ask<TitleDataResult>(
        Route::TitleData, ToJson(protocol::KeysRequest{std::move(keys)}),
        [request, callback](const TitleDataResult& result) {
            // The pointer refers to the reply passed to this lambda, so a callback should copy
            // what it wants to keep.
            if (request.Settle()) Answer(callback, &result);
        },
        nullptr);
}

void BackendController::GetTitleDataQuietly(std::vector<std::string> keys, ReplyCallback<TitleDataResult> callback) {
    ServiceClient::Ask<TitleDataResult>(
        Route::TitleData, ToJson(protocol::KeysRequest{std::move(keys)}),
        [callback](const TitleDataResult& result) { Answer(callback, &result); },
        [callback](const ErrorReply& error) {
            Log::Info("The title data is not read: " + error.message);
            Answer(callback, nullptr);
        });
}

void BackendController::GetTime(std::function<void(DateTime)> callback, ErrorCallback onError) {
    ServiceClient::Ask<protocol::TimeResult>(
        Route::Time, Json::Object(), [callback](const protocol::TimeResult& result) { Answer(callback, result.Time); },
        [onError](const ErrorReply& error) {
            Log::Error("Error on get time:" + error.message);
            if (onError) onError(error);
        });
}

void BackendController::UpdateScore(int score) {
    // The same score goes to both statistics as it is, with no comparison against an earlier value
    // here.
    UpdateStatistics({{"All-Time Distance", score}, {"Weekly Distance", score}});
}

// There is no callback, so a caller never learns whether the update arrived; the outcome is only
// logged.
void BackendController::UpdateStatistics(std::vector<StatisticValue> statistics) {
    ServiceClient::Post(
        Route::Statistics, ToJson(protocol::StatisticsRequest{std::move(statistics)}),
        [](const Json&) { Log::Info("The player's statistics are updated"); },
        [](const ErrorReply& error) { Log::Error(">>> Error to update player's Score. " + error.message); });
}

void BackendController::GetLeaderboard(const std::string& statisticName, LeaderboardCallback callback) {
    LoadLeaderboard(Route::Leaderboard, statisticName, callback);
}

void BackendController::GetFriendsLeaderboard(const std::string& statisticName, LeaderboardCallback callback) {
    LoadLeaderboard(Route::FriendsLeaderboard, statisticName, callback);
}

void BackendController::GetOwnPlace(const std::string& statisticName, LeaderboardCallback callback) {
    LoadLeaderboard(Route::OwnPlace, statisticName, callback);
}

// A player without friends gets a pointer to an empty list, while null means that the request
// failed.
void BackendController::GetFriends(ReplyCallback<std::vector<FriendInfo>> callback) {
    ServiceClient::Ask<protocol::FriendsResult>(
        Route::Friends, Json::Object(),
        [callback](const protocol::FriendsResult& result) { Answer(callback, &result.Friends); },
        [callback](const ErrorReply&) { Answer(callback, nullptr); });
}

} // namespace QovGameLogic
