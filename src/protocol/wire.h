#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What travels between the game and the service, the same through either door. See docs/service.md.
namespace nd::protocol {

struct Request {
    std::string method = "POST";
    /// One of Route, or FunctionPath(name).
    std::string path;
    /// The session ticket; over HTTP it is sent as `Authorization: Bearer <ticket>`.
    std::string ticket;
    /// JSON text; empty means no argument.
    std::string body;
    /// The address that the call came from, as the HTTP server saw it; empty for a call from inside the game.
    std::string peer;
};

struct Response {
    /// An HTTP status. With anything but 200 the body is an ErrorReply.
    int status = 200;
    std::string body;

    [[nodiscard]] bool Succeeded() const { return status == 200; }
};

constexpr std::size_t LargestRequestBody = std::size_t{256} * 1024;

/// Each comment reads "request record -> reply record"; `{}` is an empty object.
namespace Route {

/// GET, needs no ticket.
constexpr const char* Health = "/v1/health";
/// LoginRequest -> LoginResult; needs no ticket.
constexpr const char* Login = "/v1/login";
/// LinkRequest -> {}
constexpr const char* Link = "/v1/account/link";
/// PlayerRequest -> AccountInfo
constexpr const char* Account = "/v1/account";
/// DisplayNameRequest -> {}
constexpr const char* DisplayName = "/v1/account/name";
/// AvatarRequest -> {}
constexpr const char* Avatar = "/v1/account/avatar";
/// KeysRequest -> TitleDataResult
constexpr const char* TitleData = "/v1/title-data";
/// KeysRequest -> UserDataResult
constexpr const char* ReadUserData = "/v1/user-data/read";
/// WriteUserDataRequest -> {}
constexpr const char* WriteUserData = "/v1/user-data/write";
/// {} -> InventoryResult
constexpr const char* Inventory = "/v1/inventory";
/// CatalogRequest -> CatalogResult
constexpr const char* Catalog = "/v1/catalog";
/// StoreRequest -> StoreResult
constexpr const char* Store = "/v1/store";
/// PurchaseRequest -> Balances
constexpr const char* Purchase = "/v1/purchase";
/// OrderRequest -> OrderResult
constexpr const char* Order = "/v1/order";
/// CurrencyRequest -> CurrencyResult
constexpr const char* AddCurrency = "/v1/currency/add";
constexpr const char* SubtractCurrency = "/v1/currency/subtract";
/// StatisticsRequest -> {}
constexpr const char* Statistics = "/v1/statistics";
/// LeaderboardRequest -> LeaderboardResult
constexpr const char* Leaderboard = "/v1/leaderboard";
constexpr const char* FriendsLeaderboard = "/v1/leaderboard/friends";
constexpr const char* OwnPlace = "/v1/leaderboard/own";
/// {} -> FriendsResult
constexpr const char* Friends = "/v1/friends";
/// {} -> TimeResult
constexpr const char* Time = "/v1/time";
/// Followed by a function's name. The body is its argument, of any JSON kind; the reply is `{"result": value}`.
constexpr const char* Functions = "/v1/functions/";

} // namespace Route

[[nodiscard]] inline std::string FunctionPath(std::string_view name) {
    return std::string(Route::Functions).append(name);
}

} // namespace nd::protocol
