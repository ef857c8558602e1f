#include <benchmark/benchmark.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "bench/repeated_calls.h"
#include "protocol/account.h"
#include "protocol/player_tournament.h"
#include "service/data/statistics.h"
#include "service/frame/call.h"
#include "service/frame/player.h"
#include "service/frame/server_function.h"
#include "service/functions/tournaments/instances.h"
#include "service/http/access_log.h"
#include "service/http/http_server.h"
#include "service/rules/match_bounds.h"
#include "service/rules/new_account.h"
#include "service/service.h"
#include "support/raw_http_client.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

constexpr int Connections = 8;
constexpr int CrowdSize = 1'000'000;
/// As many as joined one live tournament when its whole table took the writer for 70 to 110 ms.
constexpr int Entrants = 4000;

/// The server as it is hosted: a database on disk that is synced at every change, and an access log.
struct Host {
    Files::TemporaryFolder folder;
    Service service{{.databaseFile = folder / "bench.db"}};
    AccessLog log{folder / "access.log"};
    HttpServer server{service, {.accessLog = &log}};

    /// Logs a player in the first time, lets `arrange` change it, and gives its ticket. A benchmark runs many
    /// times, and a device that logged in at each would soon be held to the pace of real play.
    std::string LogIn(const std::string& deviceId, const std::function<void(Player&)>& arrange) {
        std::unique_lock lock{loginsLock};
        auto [known, isNew] = logins.try_emplace(deviceId);
        if (isNew) {
            const std::string request = ToJson(protocol::LoginRequest{"Development", deviceId}).Dump();
            known->second =
                ParseRecord<protocol::LoginResult>(service.Handle({"POST", Route::Login, "", request}).body).value();
        }
        const protocol::LoginResult login = known->second;
        lock.unlock();
        service.Administer([&](const Context& context) {
            Player player = Player::Find(context, login.playerId).value();
            if (isNew) EquipNewPlayer(player);
            arrange(player);
        });
        return login.sessionTicket;
    }

    std::mutex loginsLock;
    std::map<std::string, protocol::LoginResult> logins;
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

/// Runs a server function for a player, as the service would.
Json RunFunction(const Context& context, PlayerRow row, const char* name, const Json& argument) {
    Call call{context, row};
    return ServerFunction::All().at(name)->Run(call, Argument{argument});
}

/// The scores that a live tournament takes: above the star's run, and no more than its cards can make.
std::pair<int, int> PlayableScores(const Context& context, const std::string& instanceId) {
    const Instance instance = FindInstance(context, instanceId).value();
    const Deck deck{instance.tricks, std::vector(instance.tricks.size(), instance.definition.cardLevel)};
    return {ScoreRecordedRun(context.data, deck, instance.grades) + 1, HighestScore(context.data, deck)};
}

/// Thousands of players in one live tournament, each with a score, and the instance's id.
struct CrowdedTournament {
    Host host;
    std::string instance;

    CrowdedTournament() {
        host.service.Administer([this](const Context& context) {
            for (int i = 0; i < Entrants; ++i) {
                const PlayerRow row = CreateAccount(context).row;
                Player player{context, row};
                EquipNewPlayer(player);
                const Json joined =
                    RunFunction(context, row, "TournamentSubscription", Json::Object({{"tournament_id", "rookie"}}));
                const auto entry = FromJson<protocol::PlayerTournament>(joined["PlayerTournament"]);
                instance = entry.tournament_instance_id;
                const auto [least, best] = PlayableScores(context, instance);
                RunFunction(context, row, "AddPlayerTournamentScore",
                            Json::Object({{"score", context.random.Range(least, best)},
                                          {"player_tournament_id", entry._id.oid}}));
            }
        });
    }
};

CrowdedTournament& TournamentHost() {
    static CrowdedTournament crowded;
    return crowded;
}

/// Players who read the tournament's table over and over, beside the benchmark, as many as its argument says.
struct ListReaders {
    std::atomic<bool> reading = false;
    std::vector<std::jthread> threads;

    static ListReaders& Shared() {
        static ListReaders readers;
        return readers;
    }

    static void Start(const benchmark::State& state) {
        CrowdedTournament& crowded = TournamentHost();
        ListReaders& readers = Shared();
        readers.reading = true;
        for (int i = 0; i < state.range(0); ++i) {
            const std::string ticket = crowded.host.LogIn("reader " + std::to_string(i), [](Player&) {});
            const std::string request =
                RawHttpClient::Encode({"POST", protocol::FunctionPath("GetTournamentPlayers"), ticket,
                                       Json::Object({{"tournament_instance_id", crowded.instance}}).Dump()});
            readers.threads.emplace_back([&crowded, &readers, request] {
                RawHttpClient client{crowded.host.server.Port()};
                while (readers.reading) {
                    client.Write(request);
                    if (!client.Read().Succeeded()) std::abort();
                }
            });
        }
    }

    static void Stop(const benchmark::State&) {
        Shared().reading = false;
        Shared().threads.clear();
    }
};

void Repeat(benchmark::State& state, Host& host, const char* route, const std::string& body,
            const std::function<void(Player&)>& arrange) {
    const std::string ticket = host.LogIn("device " + std::to_string(state.thread_index()), arrange);
    CallRepeatedly(state, host.server.Port(), RawHttpClient::Encode({"POST", route, ticket, body}));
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

/// The argument is how many players read the tournament's table meanwhile. Each such call keeps a server thread
/// busy for tens of milliseconds, so with more connections than threads a call may wait behind one.
void InventoryReadBesideLargeLists(benchmark::State& state) {
    Repeat(state, TournamentHost().host, Route::Inventory, "", [](Player&) {});
}

void DurablePurchaseBesideLargeLists(benchmark::State& state) {
    Repeat(state, TournamentHost().host, Route::Purchase,
           R"({"itemId": "46", "storeId": "deal_cards", "currency": "SC", "price": 1000})",
           [](Player& player) { player.Earn(protocol::Currency::Coins, INT32_MAX); });
}

void TableOfALiveTournament(benchmark::State& state) {
    const std::string argument = Json::Object({{"tournament_instance_id", TournamentHost().instance}}).Dump();
    Repeat(state, TournamentHost().host, protocol::FunctionPath("GetTournamentPlayers").c_str(), argument,
           [](Player&) {});
}

/// Each call measured beside no, a few and as many readers of a large table as there are measuring connections.
void BesideLargeLists(benchmark::internal::Benchmark* bench) {
    bench->Arg(0)->Arg(2)->Arg(Connections)->Setup(ListReaders::Start)->Teardown(ListReaders::Stop);
    bench->Threads(Connections)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(InventoryRead)->Threads(Connections)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DurablePurchase)->Threads(Connections)->UseRealTime()->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(TopPageOfAMillion)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OwnPlaceInAMillion)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(InventoryReadBesideLargeLists)->Apply(BesideLargeLists);
BENCHMARK(DurablePurchaseBesideLargeLists)->Apply(BesideLargeLists);
BENCHMARK(TableOfALiveTournament)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace nd::service

BENCHMARK_MAIN();
