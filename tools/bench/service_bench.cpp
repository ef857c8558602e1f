#include <benchmark/benchmark.h>

#include <mutex>

#include "base/files.h"
#include "protocol/account.h"
#include "service/data/statistics.h"
#include "service/frame/player.h"
#include "service/http/access_log.h"
#include "service/http/http_server.h"
#include "service/rules/new_account.h"
#include "service/service.h"
#include "support/raw_http_client.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

constexpr int Connections = 8;
constexpr int CrowdSize = 1'000'000;

/// The server as it is hosted: a database on disk that is synced at every change, and an access log.
struct Host {
    Files::TemporaryFolder folder;
    Service service{{.databaseFile = folder / "bench.db"}};
    AccessLog log{folder / "access.log"};
    HttpServer server{service, {.accessLog = &log}};

    /// Logs a player in, lets `arrange` change it, and gives its ticket.
    std::string LogIn(const std::string& deviceId, const std::function<void(Player&)>& arrange) {
        const std::string request = ToJson(protocol::LoginRequest{"Development", deviceId}).Dump();
        const auto login =
            ParseRecord<protocol::LoginResult>(service.Handle({"POST", Route::Login, "", request}).body).value();
        service.Administer([&](const Context& context) {
            Player player = Player::Find(context, login.playerId).value();
            if (login.newlyCreated) EquipNewPlayer(player);
            arrange(player);
        });
        return login.sessionTicket;
    }
};

Host& SmallHost() {
    static Host host;
    return host;
}

void AddCrowd(const Context& context) {
    for (int i = 0; i < CrowdSize; ++i) {
        context.Scores().Set(Statistics::TotalScore, CreateAccount(context).row, context.random.Range(1, 5'000'000));
    }
}

Host& CrowdedHost() {
    static Host host;
    static std::once_flag filled;
    std::call_once(filled, [] { host.service.Administer(AddCrowd); });
    return host;
}

void Repeat(benchmark::State& state, Host& host, const char* route, const std::string& body,
            const std::function<void(Player&)>& arrange) {
    const std::string ticket = host.LogIn("device " + std::to_string(state.thread_index()), arrange);
    const std::string request = RawHttpClient::Encode({"POST", route, ticket, body});
    RawHttpClient client{host.server.Port()};
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the library's counter
        client.Write(request);
        if (client.Read().Succeeded()) continue;
        state.SkipWithError("The call failed");
        break;
    }
    state.SetItemsProcessed(state.iterations());
}

void InventoryRead(benchmark::State& state) {
    Repeat(state, SmallHost(), Route::Inventory, "", [](Player&) {});
}

void DurablePurchase(benchmark::State& state) {
    Repeat(state, SmallHost(), Route::Purchase,
           R"({"itemId": "46", "storeId": "deal_cards", "currency": "SC", "price": 1000})",
           [](Player& player) { player.Earn(protocol::Currency::Coins, INT32_MAX); });
}

void TopPageOfAMillion(benchmark::State& state) {
    Repeat(state, CrowdedHost(), Route::Leaderboard, R"({"statistic": "TotalScore"})", [](Player&) {});
}

/// Last place is the dearest to find.
void OwnPlaceInAMillion(benchmark::State& state) {
    Repeat(state, CrowdedHost(), Route::OwnPlace, R"({"statistic": "TotalScore"})",
           [](Player& player) { player.SetScore(Statistics::TotalScore, 0); });
}

BENCHMARK(InventoryRead)->Threads(Connections)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DurablePurchase)->Threads(Connections)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopPageOfAMillion)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OwnPlaceInAMillion)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nd::service

BENCHMARK_MAIN();
