#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "base/files.h"
#include "bench/repeated_calls.h"
#include "protocol/account.h"
#include "service/data/statistics.h"
#include "service/frame/player.h"
#include "service/rules/new_account.h"
#include "service/server_process.h"
#include "service/service.h"
#include "service/storage/connection.h"
#include "service/storage/postgresql/postgresql_admin.h"
#include "support/postgresql_cluster.h"
#include "support/raw_http_client.h"

// Whole neverdrop-server processes, as they are hosted, on one SQLite file or one PostgreSQL server of the bench's
// own, both on this disk and both waiting for it at every commit. The arguments say which engine and how many
// servers share the database; the clients are spread over the servers.

namespace nd::service {
namespace {

namespace Route = protocol::Route;

constexpr int Clients = 16;

enum Engine { Sqlite, Postgresql };

/// The servers of one engine, and a service of the bench's own beside them on their database, which sets players up.
struct Fleet {
    ServiceOptions options;
    std::unique_ptr<Service> own;
    std::vector<std::unique_ptr<ServerProcess>> servers;
};

Files::TemporaryFolder& Folder() {
    static Files::TemporaryFolder folder;
    return folder;
}

PostgresqlCluster& Cluster() {
    static PostgresqlCluster cluster;
    static std::once_flag made;
    std::call_once(made, [] { CreateDatabase(cluster.Address(), "bench"); });
    return cluster;
}

ServiceOptions OptionsOf(Engine engine) {
    if (engine == Postgresql) return {.databaseAddress = Cluster().Address("bench")};
    return {.databaseFile = Folder() / "bench.db"};
}

/// Made on first use; a fleet of more servers starts the ones that it lacks.
Fleet& FleetOf(Engine engine, int servers) {
    static std::mutex lock;
    static std::map<Engine, Fleet> fleets;
    const std::lock_guard guard{lock};
    Fleet& fleet = fleets[engine];
    if (!fleet.own) {
        fleet.options = OptionsOf(engine);
        fleet.own = std::make_unique<Service>(fleet.options);
    }
    const std::string database =
        engine == Postgresql ? fleet.options.databaseAddress : fleet.options.databaseFile.string();
    while (std::ssize(fleet.servers) < servers) {
        const Files::Path data = Folder() / ("server " + std::to_string(engine) + std::to_string(fleet.servers.size()));
        fleet.servers.push_back(
            std::make_unique<ServerProcess>(data, 0, std::vector<std::string>{"--database", database}));
    }
    return fleet;
}

std::string LogIn(Service& service, const std::string& deviceId, const std::function<void(Player&)>& arrange) {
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

void Repeat(benchmark::State& state, const char* route, const std::string& body,
            const std::function<void(Player&)>& arrange) {
    const auto engine = static_cast<Engine>(state.range(0));
    const auto servers = static_cast<int>(state.range(1));
    Fleet& fleet = FleetOf(engine, servers);
    const std::string ticket = LogIn(*fleet.own, "device " + std::to_string(state.thread_index()), arrange);
    CallRepeatedly(state, fleet.servers.at(state.thread_index() % servers)->port,
                   RawHttpClient::Encode({"POST", route, ticket, body}));
}

void InventoryRead(benchmark::State& state) {
    Repeat(state, Route::Inventory, "", [](Player&) {});
}

void DurablePurchase(benchmark::State& state) {
    Repeat(state, Route::Purchase, R"({"itemId": "46", "storeId": "deal_cards", "currency": "SC", "price": 1000})",
           [](Player& player) { player.Earn(protocol::Currency::Coins, INT32_MAX - player.Balance("SC")); });
}

/// ND_BENCH_CROWD players, 10 million unless it says otherwise.
int CrowdSize() {
    const char* size = std::getenv("ND_BENCH_CROWD");
    return size ? std::atoi(size) : 10'000'000;
}

/// Adds the crowd in bulk, as making each account through the rules would take hours. Written for both engines; a
/// score's band is the value with all but its 9 leading bits cleared, as the score table counts them.
void AddCrowd(const Context& context) {
    context.link.Run(R"(
        WITH RECURSIVE counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < ?)
        INSERT INTO players (id, created, last_login) SELECT 'crowd ' || n, 0, 0 FROM counter)",
                     CrowdSize());
    context.link.Run(R"(
        INSERT INTO scores SELECT row, 'TotalScore', row * 2654435761 % 5000000 FROM players
        WHERE id LIKE 'crowd %')");
    context.link.Run("DELETE FROM score_bands WHERE board = 'TotalScore'");
    context.link.Run(R"(
        INSERT INTO score_bands SELECT board, CASE
            WHEN value < 512 THEN value WHEN value < 1024 THEN value >> 1 << 1 WHEN value < 2048 THEN value >> 2 << 2
            WHEN value < 4096 THEN value >> 3 << 3 WHEN value < 8192 THEN value >> 4 << 4
            WHEN value < 16384 THEN value >> 5 << 5 WHEN value < 32768 THEN value >> 6 << 6
            WHEN value < 65536 THEN value >> 7 << 7 WHEN value < 131072 THEN value >> 8 << 8
            WHEN value < 262144 THEN value >> 9 << 9 WHEN value < 524288 THEN value >> 10 << 10
            WHEN value < 1048576 THEN value >> 11 << 11 WHEN value < 2097152 THEN value >> 12 << 12
            WHEN value < 4194304 THEN value >> 13 << 13 ELSE value >> 14 << 14 END AS lowest, count(*)
        FROM scores WHERE board = 'TotalScore' GROUP BY board, lowest)");
    context.link.RunScript("ANALYZE");
}

Fleet& CrowdedFleet(Engine engine) {
    Fleet& fleet = FleetOf(engine, 1);
    static std::once_flag filled[2];
    std::call_once(filled[engine], [&] { fleet.own->Administer(AddCrowd); });
    return fleet;
}

void Ask(benchmark::State& state, const std::function<void(Player&)>& arrange, const char* route) {
    Fleet& fleet = CrowdedFleet(static_cast<Engine>(state.range(0)));
    const std::string ticket = LogIn(*fleet.own, "board reader", arrange);
    CallRepeatedly(state, fleet.servers.front()->port,
                   RawHttpClient::Encode({"POST", route, ticket, R"({"statistic": "TotalScore"})"}));
}

void TopPageOfTenMillion(benchmark::State& state) {
    Ask(
        state, [](Player&) {}, Route::Leaderboard);
}

/// Last place is the dearest to find.
void OwnPlaceInTenMillion(benchmark::State& state) {
    Ask(
        state, [](Player& player) { player.SetScore(Statistics::TotalScore, 0); }, Route::OwnPlace);
}

void Fleets(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"postgresql", "servers"})->Args({Sqlite, 1});
    for (const int servers : {1, 2, 4}) benchmark->Args({Postgresql, servers});
    benchmark->Threads(Clients)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(InventoryRead)->Apply(Fleets);
BENCHMARK(DurablePurchase)->Apply(Fleets);
BENCHMARK(TopPageOfTenMillion)->ArgName("postgresql")->Arg(Sqlite)->Arg(Postgresql)->Unit(benchmark::kMillisecond);
BENCHMARK(OwnPlaceInTenMillion)->ArgName("postgresql")->Arg(Sqlite)->Arg(Postgresql)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nd::service

BENCHMARK_MAIN();
