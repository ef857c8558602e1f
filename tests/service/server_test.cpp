#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <future>
#include <thread>

#include "base/files.h"
#include "base/package.h"
#include "base/text.h"
#include "service/frame/server_function.h"
#include "service/http/http_server.h"
#include "service/server_process.h"
#include "service/service_fixture.h"
#include "support/raw_http_client.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

std::string LogIn(RawHttpClient& client, const std::string& deviceId) {
    const std::string login = ToJson(protocol::LoginRequest{"Development", deviceId}).Dump();
    return Json::Parse(client.Send({.path = Route::Login, .body = login}).body)["sessionTicket"].Text();
}

/// What the server wrote to standard error, run with these flags for a second at most, and its exit status.
struct Outcome {
    int status = -1;
    std::string errors;
};

/// Prefixed to a command, runs it as somebody other than the superuser, whom no folder's rights hold back.
std::string AsSomebodyElse() {
    return getuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

std::string ServerProgram() {
    return Package::Root() / "../../bin/neverdrop-server";
}

Outcome RunServer(const std::string& flags, const std::string& prefix = {}) {
    const std::string command =
        Format("timeout -s TERM 1 {}{} --port 0 {} 2>&1 >/dev/null", prefix, ServerProgram(), flags);
    Outcome outcome;
    FILE* output = popen(command.c_str(), "r");
    char block[4096];
    while (const std::size_t count = fread(block, 1, sizeof block, output)) outcome.errors.append(block, count);
    outcome.status = pclose(output);
    return outcome;
}

TEST(Server, InAFolderThatItMayNotWriteItRefusesToStartNamingTheFile) {
    const Files::TemporaryFolder folder;
    const Files::Path data = folder / "data";
    std::filesystem::create_directories(data);
    std::filesystem::permissions(folder.Root(),
                                 std::filesystem::perms::owner_all | std::filesystem::perms::others_exec);
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    if (std::system((AsSomebodyElse() + "test -x " + ServerProgram()).c_str()) != 0) {
        GTEST_SKIP() << "Only the superuser may run the server from where it was built";
    }
    const Outcome outcome = RunServer("--data " + data.string(), AsSomebodyElse());
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1);
    EXPECT_THAT(outcome.errors, testing::AllOf(testing::HasSubstr((data / "Development.db").string()),
                                               testing::HasSubstr("read-only")));
}

TEST(Server, WarnsWhenTheRealTitleTakesTheStandInsAtTheirWord) {
    const Files::TemporaryFolder folder;
    const std::string data = " --data " + folder.Root().string();
    for (const char* flag : {"--honour-purchases", "--honour-identities"}) {
        EXPECT_THAT(RunServer(flag + data + " --title Production").errors,
                    testing::HasSubstr(Format("{} on Production", flag)));
        EXPECT_EQ(RunServer(flag + data + " --title QA").errors, "");
    }
}

TEST(Server, StopsCleanlyAndLeavesNoSecretOnDisk) {
    const Files::TemporaryFolder folder;
    const std::string deviceId = "3f2b8c1e-my-secret-device";
    ServerProcess server{folder.Root()};
    RawHttpClient client{server.port};
    const std::string ticket = LogIn(client, deviceId);
    EXPECT_NE(LogIn(client, deviceId), ticket);

    EXPECT_EQ(client.Send({"GET", Route::Health}).status, 200);
    EXPECT_EQ(client.Send({"POST", Route::Inventory + ("?ticket=" + ticket), ticket}).status, 200);
    EXPECT_EQ(client.Send({"POST", "/%0aforged", "wrong"}).status, 401);
    EXPECT_EQ(client.Send({"POST", Route::Account, ticket, std::string(1'000'000, ' ')}).status, 413);
    EXPECT_EQ(server.Stop(SIGTERM), 0);

    const std::string log = Files::Read(folder / "access.log").value();
    EXPECT_THAT(log, testing::HasSubstr("POST /v1/inventory 200"));
    EXPECT_EQ(std::filesystem::status(folder / "access.log").permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
    EXPECT_EQ(std::ranges::count(log, '\n'), 6);
    for (const std::string& file : Files::List(folder.Root())) {
        const std::string bytes = Files::Read(folder / file).value();
        EXPECT_FALSE(Contains(bytes, ticket) || Contains(bytes, deviceId)) << file;
    }
}

/// Starts the server on an empty `data` folder and kills it `delay` after the first file of its database shows there.
void KillWhileItMakesItsDatabase(const Files::Path& data, std::chrono::microseconds delay) {
    const std::string program = ServerProgram();
    const char* arguments[] = {program.c_str(), "--port", "0", "--data", data.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    const auto hasBegun = [&] {
        return std::ranges::any_of(Files::List(data),
                                   [](const std::string& name) { return name.starts_with("Development.db"); });
    };
    for (int wait = 0; wait < 200'000 && !hasBegun(); ++wait) usleep(25);
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST(Server, KilledWhileItMakesItsDatabaseItStartsTheNextTimeAsIfAfresh) {
    // As the first file shows, and at points on through the making of the tables and after.
    for (const int delay : {0, 100, 300, 1000, 2000, 4000, 8000, 16000, 32000}) {
        SCOPED_TRACE(Format("killed {} µs in", delay));
        const Files::TemporaryFolder folder;
        KillWhileItMakesItsDatabase(folder.Root(), std::chrono::microseconds(delay));
        std::optional<ServerProcess> server;
        ASSERT_NO_THROW(server.emplace(folder.Root()));
        RawHttpClient client{server->port};
        EXPECT_FALSE(LogIn(client, "a device").empty());
        EXPECT_EQ(Files::List(folder.Root()).size(), 4) << "The database, its two journals and the access log";
    }
}

/// A player who is given the price of ten cards and then buys them one by one, over and over.
struct Shopper {
    static constexpr int Price = 1000;
    static constexpr int Funds = 10 * Price;

    void ShopUntilCutOff(int port, const std::string& deviceId) {
        RawHttpClient client{port};
        ticket = LogIn(client, deviceId);
        const protocol::Request fund{"POST", protocol::FunctionPath("GiveCoinGem"), ticket,
                                     R"({"currency": "SC", "quantity": 10000})"};
        const protocol::Request buy{"POST", Route::Purchase, ticket,
                                    R"({"itemId": "64", "storeId": "deal_cards", "currency": "SC", "price": 1000})"};
        while (client.Send(fund).Succeeded()) {
            for (int spent = 0; spent < Funds; spent += Price, ++acknowledged) {
                if (!client.Send(buy).Succeeded()) return;
            }
        }
    }

    std::string ticket;
    std::atomic<int> acknowledged = 0;
};

TEST(Server, KilledUnderLoadItKeepsEveryAcknowledgedChangeAndNoHalfOfOne) {
    const Files::TemporaryFolder folder;
    std::array<Shopper, 6> shoppers;
    {
        ServerProcess server{folder.Root()};
        std::vector<std::jthread> threads;
        for (Shopper& shopper : shoppers) {
            threads.emplace_back(&Shopper::ShopUntilCutOff, &shopper, server.port, std::to_string(threads.size()));
        }
        const auto isUnderWay = [](const Shopper& shopper) { return shopper.acknowledged >= 15; };
        for (int wait = 0; wait < 6000 && !std::ranges::all_of(shoppers, isUnderWay); ++wait) usleep(10'000);
        server.Stop(SIGKILL);
    }

    const ServerProcess restarted{folder.Root()};
    RawHttpClient client{restarted.port};
    for (const Shopper& shopper : shoppers) {
        const Json inventory = Json::Parse(client.Send({"POST", Route::Inventory, shopper.ticket}).body);
        const int cards = inventory["Inventory"][0]["RemainingUses"].AsInt();
        const int acknowledged = shopper.acknowledged;
        EXPECT_GE(acknowledged, 15);
        EXPECT_THAT(cards, testing::AnyOf(acknowledged, acknowledged + 1));
        EXPECT_EQ((inventory["VirtualCurrency"]["SC"].AsInt() + cards * Shopper::Price) % Shopper::Funds, 0);
    }
}

TEST(Server, AtItsConnectionLimitItServesNoMoreSaysWhyAndLeaksNoDescriptor) {
    const Files::TemporaryFolder folder;
    // About 170 connections, after the files that it keeps for itself.
    const ServerProcess server{folder.Root(), 300};
    const int openAtRest = server.OpenFiles();
    std::deque<RawHttpClient> clients;
    std::map<int, int> statuses;
    for (int i = 0; i < 250; ++i) ++statuses[clients.emplace_back(server.port).Send({"GET", Route::Health}).status];
    EXPECT_THAT(statuses[200], testing::AllOf(testing::Ge(150), testing::Lt(250)));
    EXPECT_EQ(statuses[503], 250 - statuses[200]);

    clients.clear();
    // A file that the start-up held may have closed since: only more than at rest would be a socket left open.
    EXPECT_LE(server.SettlesAt(openAtRest), openAtRest);
    RawHttpClient client{server.port};
    EXPECT_EQ(client.Send({"GET", Route::Health}).status, 200);
}

/// Raises this process's limit on open files as far as it may, for tests that hold many connections.
void AllowManyFiles() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

TEST(Server, SaturatedAndChurnedRoundAfterRoundEveryThreadStillAnswersAndEverySocketCloses) {
    AllowManyFiles();
    const Files::TemporaryFolder folder;
    // About 470 connections, after the files that it keeps for itself: three times as many clients hold one open.
    ServerProcess server{folder.Root(), 600};
    const int openAtRest = server.OpenFiles();
    const std::string health = RawHttpClient::Encode({"GET", Route::Health});
    for (int round = 0; round < 3; ++round) {
        std::deque<RawHttpClient> held;
        // From many addresses, like players on many machines.
        for (int i = 0; i < 1500; ++i) held.emplace_back(server.port, INADDR_LOOPBACK + 1 + i % 16).Write(health);
        std::atomic<bool> churning = true;
        std::vector<std::jthread> churners;
        for (int i = 0; i < 8; ++i) {
            churners.emplace_back([&] {
                while (churning) RawHttpClient{server.port}.Send({"GET", Route::Health});
            });
        }
        std::this_thread::sleep_for(std::chrono::seconds(2));
        churning = false;
    }

    // A file that the start-up held may have closed since: only more than at rest would be a socket left open.
    EXPECT_LE(server.SettlesAt(openAtRest), openAtRest);
    // Idle threads take new connections in turn, so these reach every one of them several times over.
    std::deque<RawHttpClient> clients;
    for (int i = 0; i < 64; ++i) clients.emplace_back(server.port).Write(health);
    for (RawHttpClient& client : clients) EXPECT_EQ(client.Read().status, 200);
    EXPECT_EQ(server.Stop(SIGTERM, std::chrono::seconds(10)), 0);
}

TEST(Server, OutOfFilesItWaitsWithoutSpinningAndServesOnceItMayOpenMore) {
    const Files::TemporaryFolder folder;
    const ServerProcess server{folder.Root()};
    const int openAtRest = server.OpenFiles();
    // As a server runs out of files only after it has served and logged what it served. The undefined-behaviour
    // sanitizer checks an object's type on the first call of each kind through a pipe, which it cannot open once no
    // descriptor is free.
    EXPECT_EQ(RawHttpClient{server.port}.Send({"GET", Route::Health}).status, 200);
    for (int wait = 0; wait < 300 && Files::Read(folder / "access.log").value_or("").empty(); ++wait) usleep(10'000);
    server.LimitFiles(server.SettlesAt(openAtRest));
    std::deque<RawHttpClient> clients;
    for (int i = 0; i < 10; ++i) clients.emplace_back(server.port).Write(RawHttpClient::Encode({"GET", Route::Health}));

    const double cpuBefore = server.CpuSeconds();
    usleep(1'000'000);
    EXPECT_LT(server.CpuSeconds() - cpuBefore, 0.3);
    server.LimitFiles(20'000);
    for (RawHttpClient& client : clients) EXPECT_EQ(client.Read().status, 200);
}

using Http = ServiceTest;

int OpenFiles() {
    int count = 0;
    DIR* folder = opendir("/proc/self/fd");
    while (readdir(folder)) ++count;
    closedir(folder);
    return count;
}

TEST_F(Http, NeitherAFailedStartNorAStopWithConnectionsOpenLeavesADescriptorBehind) {
    const int openAtFirst = OpenFiles();
    const std::string request = RawHttpClient::Encode({"POST", Route::Account, me.login.sessionTicket, "{}"});
    std::deque<RawHttpClient> clients;
    {
        const HttpServer server{service, {}};
        EXPECT_THROW((HttpServer{service, {.port = server.Port()}}), std::runtime_error);
        EXPECT_THROW((HttpServer{service, {.certificate = "not one", .privateKey = "not one"}}), std::runtime_error);
        EXPECT_THROW((HttpServer{service, {.address = "localhost"}}), std::runtime_error);
        // Served, stalled in the headers, or gone before they are answered.
        for (int i = 0; i < 300; ++i) {
            RawHttpClient& client = clients.emplace_back(server.Port());
            client.Write(request.substr(0, i % 3 == 0 ? request.size() : 10));
            if (i % 3 == 0) {
                EXPECT_EQ(client.Read().status, 200);
            }
            if (i % 2 == 0) clients.pop_back();
        }
    }
    clients.clear();
    EXPECT_EQ(OpenFiles(), openAtFirst);
}

TEST_F(Http, ServesOnIpv6) {
    const HttpServer server{service, {.address = "::1"}};
    EXPECT_EQ(server.Url(), Format("http://[::1]:{}", server.Port()));
    const int connection = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in6 address{
        .sin6_family = AF_INET6, .sin6_port = htons(server.Port()), .sin6_addr = in6addr_loopback};
    ASSERT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string request = RawHttpClient::Encode({"GET", Route::Health});
    send(connection, request.data(), request.size(), MSG_NOSIGNAL);
    char reply[16] = {};
    recv(connection, reply, sizeof reply - 1, MSG_WAITALL);
    close(connection);
    EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(Http, OneAddressHoldsNoMoreThanItsShareOfConnections) {
    const HttpServer server{service, {.connectionsPerAddress = 4}};
    const protocol::Request health{"GET", Route::Health};
    std::deque<RawHttpClient> clients;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(clients.emplace_back(server.Port()).Send(health).status, 200);
    const protocol::Response refused = RawHttpClient{server.Port()}.Send(health);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Json::Parse(refused.body)["error"], "TooFast");
    EXPECT_EQ(RawHttpClient(server.Port(), INADDR_LOOPBACK + 1).Send(health).status, 200);

    // A connection that closes makes room for another.
    clients.pop_front();
    int status = 0;
    for (int tries = 0; tries < 500 && status != 200; ++tries, usleep(10'000)) {
        status = RawHttpClient{server.Port()}.Send(health).status;
    }
    EXPECT_EQ(status, 200);
}

TEST_F(Http, BehindItsProxyTheClientThatTheProxyNamesIsLimitedAndTheProxyIsNot) {
    const HttpServer server{service, {.connectionsPerAddress = 2, .proxy = "127.0.0.1"}};
    const auto logIn = [&](in_addr_t from, const std::string& forwardedFor, int device) {
        const std::string body = ToJson(protocol::LoginRequest{"Development", Format("device {}", device)}).Dump();
        RawHttpClient client{server.Port(), from};
        client.Write(
            Format("POST {} HTTP/1.1\r\nHost: localhost\r\nX-Forwarded-For: {}\r\nContent-Length: {}\r\n\r\n{}",
                   Route::Login, forwardedFor, body.size(), body));
        return client.Read().status;
    };
    // Sixty new accounts an hour for one client, and the proxy's many connections are not capped.
    std::deque<RawHttpClient> held;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(held.emplace_back(server.Port()).Send({"GET", Route::Health}).status, 200);
    for (int i = 0; i < 60; ++i) ASSERT_EQ(logIn(INADDR_LOOPBACK, "203.0.113.9", i), 200) << i;
    EXPECT_EQ(logIn(INADDR_LOOPBACK, "198.51.100.1, 203.0.113.9", 60), 429);
    // A proxy may add a header of its own after the one that the client wrote.
    EXPECT_EQ(logIn(INADDR_LOOPBACK, "198.51.100.1\r\nX-Forwarded-For: 203.0.113.9", 63), 429);
    EXPECT_EQ(logIn(INADDR_LOOPBACK, "203.0.113.10", 61), 200);
    // Anyone else who names a client speaks only for themselves.
    EXPECT_EQ(logIn(INADDR_LOOPBACK + 1, "203.0.113.9", 62), 200);
}

TEST_F(Http, HeadersThatTrickleInAreCutOffAtTheirDeadlineButASteadyClientIsNot) {
    const HttpServer server{service, {.headerDeadline = std::chrono::milliseconds(600)}};
    const std::string request = RawHttpClient::Encode({"GET", Route::Health});
    RawHttpClient trickling{server.Port()};
    RawHttpClient steady{server.Port()};

    // A byte every 50 ms is never silent for long, but the whole would take far longer than allowed. Meanwhile the
    // steady client calls every 300 ms, for longer than the deadline in all: each reply starts its wait afresh.
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] { return std::chrono::steady_clock::now() - start; };
    for (int sent = 0; elapsed() < std::chrono::seconds(3) && !trickling.IsClosed(); ++sent) {
        trickling.Write(request.substr(sent, 1));
        if (sent % 6 == 0) {
            EXPECT_EQ(steady.Send({"GET", Route::Health}).status, 200) << sent;
        }
        usleep(50'000);
    }
    EXPECT_TRUE(trickling.IsClosed());
    EXPECT_GE(elapsed(), std::chrono::milliseconds(600));
    EXPECT_EQ(steady.Send({"GET", Route::Health}).status, 200);
}

TEST_F(Http, ABodyOfTwoLengthsThatDisagreeIsRefusedAndItsConnectionClosed) {
    const HttpServer server{service, {}};
    const std::string head =
        "POST /v1/account HTTP/1.1\r\nHost: localhost\r\nAuthorization: Bearer " + me.login.sessionTicket + "\r\n";
    const std::pair<const char*, int> lengths[] = {
        {"Content-Length: 2\r\n", 200},
        {"Content-Length: 2\r\ncontent-length: 2\r\n", 200},
        {"Content-Length: 2\r\nContent-Length: 44\r\n", 400},
        {"Content-Length: 44\r\nContent-Length: 2\r\n", 400},
    };
    for (const auto& [headers, status] : lengths) {
        RawHttpClient client{server.Port()};
        client.Write(head + headers + "\r\n{}");
        EXPECT_EQ(client.Read().status, status) << headers;
        // Nothing more is read from a connection whose requests' ends are in doubt.
        EXPECT_EQ(client.Send({"GET", Route::Health}).status, status == 200 ? 200 : 0) << headers;
    }
}

TEST_F(Http, StalledConnectionsHoldNobodyUp) {
    const HttpServer server{service, {.connectionsPerAddress = 0}};
    const std::string request = RawHttpClient::Encode({"POST", Route::Account, me.login.sessionTicket, "{      }"});
    std::deque<RawHttpClient> clients;
    const auto sentAtFirst = [&](int i) { return i % 4 == 0 ? 20 : i % 4 == 1 ? request.size() - 3 : request.size(); };

    for (int i = 0; i < 1000; ++i) clients.emplace_back(server.Port()).Write(request.substr(0, sentAtFirst(i)));
    for (int i = 0; i < 1000; ++i) {
        if (sentAtFirst(i) < request.size()) continue;
        ASSERT_EQ(clients[i].Read().status, 200) << i;
    }
    clients[1].Write(request.substr(sentAtFirst(1)));
    EXPECT_EQ(clients[1].Read().status, 200);
}

/// Holds the service's one writer from its construction until Release, so that every change waits meanwhile.
class HeldWriter {
public:
    explicit HeldWriter(Service& service)
        : m_holding{[this, &service] {
              service.Administer([this](const Context&) {
                  m_held.set_value();
                  m_released.get_future().wait();
              });
          }} {
        m_held.get_future().wait();
    }
    ~HeldWriter() { Release(); }

    /// Only the first call lets go.
    void Release() {
        if (!m_wasReleased.exchange(true)) m_released.set_value();
    }

private:
    std::promise<void> m_held;
    std::promise<void> m_released;
    std::atomic<bool> m_wasReleased = false;
    std::jthread m_holding;
};

TEST(Server, ACallThatWaitsHoldsUpNoOtherConnectionNotEvenOneOfItsOwnThread) {
    const Files::TemporaryFolder folder;
    Service service{{.databaseFile = folder / "players.db"}};
    const TestClient player{service, "a device"};
    const HttpServer server{service, {}};
    const auto encode = [&](const std::string& route, const std::string& body) {
        return RawHttpClient::Encode({"POST", route, player.login.sessionTicket, body});
    };
    // Each thread gets one of each, in turn.
    std::deque<RawHttpClient> changing, reading;
    for (int i = 0; i < server.Threads(); ++i) changing.emplace_back(server.Port());
    for (int i = 0; i < server.Threads(); ++i) reading.emplace_back(server.Port());

    // The changes wait for the writer while the reads go on beside them.
    HeldWriter writer{service};
    for (RawHttpClient& client : changing) client.Write(encode(Route::WriteUserData, R"({"data": {"gender": "f"}})"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (RawHttpClient& client : reading) client.Write(encode(Route::Inventory, ""));
    for (RawHttpClient& client : reading) {
        const int status = client.Read().status;
        ASSERT_EQ(status, 200);
    }

    writer.Release();
    for (RawHttpClient& client : changing) EXPECT_EQ(client.Read().status, 200);
}

TEST(Server, FunctionsThatOnlyReadAnswerWhileTheWriterIsHeld) {
    const Files::TemporaryFolder folder;
    Service service{{.databaseFile = folder / "players.db"}};
    const TestClient player{service, "a device"};
    HeldWriter writer{service};
    // Released before the replies still waiting are destroyed, and they before the writer.
    std::vector<std::future<protocol::Response>> replies;
    const std::unique_ptr<HeldWriter, void (*)(HeldWriter*)> release{&writer,
                                                                     [](HeldWriter* held) { held->Release(); }};

    int readers = 0;
    for (const auto& [name, function] : ServerFunction::All()) {
        if (function->Needs() != Access::Read) continue;
        ++readers;
        std::future<protocol::Response>& reply = replies.emplace_back(std::async(
            std::launch::async, [&] { return player.Send(protocol::FunctionPath(name), function->Example()); }));
        ASSERT_EQ(reply.wait_for(std::chrono::seconds(5)), std::future_status::ready) << name;
        EXPECT_EQ(reply.get().status, 200) << name;
    }
    EXPECT_GE(readers, 6);
}

} // namespace
} // namespace nd::service
