#include <atomic>
#include <thread>

#include "base/text.h"
#include "protocol/account.h"
#include "service/scratch_database.h"
#include "service/server_process.h"
#include "service/service_fixture.h"
#include "service/storage/postgresql/postgresql_admin.h"
#include "support/postgresql_cluster.h"
#include "support/raw_http_client.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

constexpr int Price = 1000;
const std::string Purchase = R"({"itemId": "46", "storeId": "deal_cards", "currency": "SC", "price": 1000})";

/// A player whose coins are set to `coins`, through a service of the test's own on the servers' database.
class Buyer {
public:
    Buyer(Service& service, int coins) : m_client(service, "buyer") {
        m_client.Arrange([&](Player& player) { player.Earn("SC", coins - player.Balance("SC")); });
        m_uses = m_client.Item("46").RemainingUses;
    }

    [[nodiscard]] const std::string& Ticket() const { return m_client.login.sessionTicket; }
    [[nodiscard]] int Coins() const { return m_client.Coins(); }
    /// How many of the card the purchases have given so far.
    [[nodiscard]] int Bought() const { return m_client.Item("46").RemainingUses - m_uses; }

private:
    TestClient m_client;
    int m_uses = 0;
};

/// What the purchases through one or more servers were answered.
struct Tally {
    std::atomic<int> paid = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> unavailable = 0;
    /// The connection was lost with no answer: the purchase may or may not have been made.
    std::atomic<int> unanswered = 0;
    std::atomic<int> other = 0;

    void Count(int status) {
        switch (status) {
            case 200: ++paid; break;
            case 409: ++refused; break;
            case 503: ++unavailable; break;
            case 0: ++unanswered; break;
            default: ++other;
        }
    }

    /// Every purchase acknowledged is there, and nothing more than the unacknowledged ones could add; each card was
    /// paid for in full.
    void ExpectAccountedFor(const Buyer& buyer, int coinsBefore) const {
        const int bought = buyer.Bought();
        EXPECT_GE(bought, paid);
        EXPECT_LE(bought, paid + unavailable + unanswered);
        EXPECT_EQ(coinsBefore - buyer.Coins(), bought * Price);
        EXPECT_EQ(other, 0);
    }
};

std::vector<std::string> OnDatabase(const std::string& database) {
    return {"--database", database};
}

TEST(SeveralServers, FiftyPurchasesRacingThroughTwoServersMoveTheBalanceOncePerPurchasePaidFor) {
    const ScratchDatabase scratch;
    const Files::TemporaryFolder folder;
    Service own{scratch.In({}, "service.db")};
    const Buyer buyer{own, 7 * Price + 500};
    const ServerProcess one{folder / "one", 0, OnDatabase(scratch.Flag("service.db"))};
    const ServerProcess two{folder / "two", 0, OnDatabase(scratch.Flag("service.db"))};

    Tally tally;
    {
        std::vector<std::jthread> racers;
        for (int i = 0; i < 50; ++i) {
            racers.emplace_back([&, port = i % 2 ? one.port : two.port] {
                RawHttpClient client{port};
                tally.Count(client.Send({"POST", Route::Purchase, buyer.Ticket(), Purchase}).status);
            });
        }
    }
    EXPECT_EQ(tally.paid, 7);
    EXPECT_EQ(tally.refused, 43);
    EXPECT_EQ(buyer.Bought(), 7);
    EXPECT_EQ(buyer.Coins(), 500);
}

TEST(SeveralServers, WhenOneOfTwoIsKilledTheOtherServesOnAndNothingAcknowledgedIsLost) {
    const ScratchDatabase scratch;
    const Files::TemporaryFolder folder;
    Service own{scratch.In({}, "service.db")};
    constexpr int Coins = 1000 * 1000 * Price;
    const Buyer buyer{own, Coins};
    const ServerProcess survivor{folder / "survivor", 0, OnDatabase(scratch.Flag("service.db"))};

    Tally throughDoomed;
    Tally throughSurvivor;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ServerProcess doomed{folder / "doomed", 0, OnDatabase(scratch.Flag("service.db"))};
        const int paidBefore = throughSurvivor.paid;
        const int unansweredBefore = throughDoomed.unanswered;
        std::vector<std::jthread> clients;
        for (int i = 0; i < 8; ++i) {
            Tally& tally = i % 2 ? throughDoomed : throughSurvivor;
            clients.emplace_back([&, port = i % 2 ? doomed.port : survivor.port] {
                RawHttpClient client{port};
                for (int call = 0; call < 20; ++call) {
                    const int status = client.Send({"POST", Route::Purchase, buyer.Ticket(), Purchase}).status;
                    tally.Count(status);
                    if (status == 0) break;
                }
            });
        }
        const int target = throughDoomed.paid + 10;
        while (throughDoomed.paid < target) std::this_thread::yield();
        doomed.Stop(SIGKILL);
        clients.clear();
        EXPECT_EQ(throughSurvivor.paid - paidBefore, 4 * 20);
        EXPECT_GT(throughDoomed.unanswered, unansweredBefore);
    }

    Tally both;
    both.paid = throughDoomed.paid + throughSurvivor.paid;
    both.unanswered = throughDoomed.unanswered.load();
    both.other = throughDoomed.other + throughSurvivor.other;
    both.ExpectAccountedFor(buyer, Coins);
}

/// A login through the server on `port`, from the loopback address, as the game sends it.
int LogIn(int port, const std::string& deviceId) {
    RawHttpClient client{port};
    return client.Send({"POST", Route::Login, "", ToJson(protocol::LoginRequest{"Development", deviceId}).Dump()})
        .status;
}

TEST(SeveralServers, LimitsOnLoginsAndNewAccountsHoldForThemAllTogetherAndCountEachAccountOnce) {
    const ScratchDatabase scratch;
    const Files::TemporaryFolder folder;
    const ServerProcess one{folder / "one", 0, OnDatabase(scratch.Flag("service.db"))};
    const ServerProcess two{folder / "two", 0, OnDatabase(scratch.Flag("service.db"))};

    // Sixty new accounts an hour from one address: half of them made racing through both servers, where PostgreSQL
    // runs again those that clash, and then the rest one at a time.
    std::atomic<int> made = 0;
    {
        std::vector<std::jthread> racers;
        for (int i = 0; i < 30; ++i) {
            racers.emplace_back([&, i] { made += LogIn(i % 2 ? one.port : two.port, Format("racer {}", i)) == 200; });
        }
    }
    EXPECT_EQ(made, 30);
    for (int i = 0; i < 30; ++i) ASSERT_EQ(LogIn(i % 2 ? one.port : two.port, Format("new {}", i)), 200) << i;
    EXPECT_EQ(LogIn(one.port, "one too many"), 429);
    EXPECT_EQ(LogIn(two.port, "one too many"), 429);

    // Sixty logins in ten minutes for one device.
    for (int i = 0; i < 59; ++i) ASSERT_EQ(LogIn(i % 2 ? one.port : two.port, "new 0"), 200) << i;
    EXPECT_EQ(LogIn(one.port, "new 0"), 429);
    EXPECT_EQ(LogIn(two.port, "new 0"), 429);
}

/// Purchases in a loop through each server until told to stop.
class Load {
public:
    Load(const std::vector<int>& ports, const std::string& ticket) {
        for (const int port : ports) {
            for (int i = 0; i < 2; ++i) {
                m_clients.emplace_back([this, port, ticket](const std::stop_token& stop) {
                    while (!stop.stop_requested()) {
                        RawHttpClient client{port};
                        Answer(client.Send({"POST", Route::Purchase, ticket, Purchase}).status);
                    }
                });
            }
        }
    }

    /// Lets each client finish its call, and stops them.
    void Finish() { m_clients.clear(); }

    /// Waits until a purchase through every client has been paid again; false when that takes longer than servers
    /// that connect again by themselves should.
    [[nodiscard]] bool AwaitPaid() const {
        const int before = tally.paid;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (tally.paid < before + static_cast<int>(m_clients.size())) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    Tally tally;

private:
    void Answer(int status) {
        tally.Count(status);
        // While the database is away, a refusal comes at once.
        if (status == 503) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    std::vector<std::jthread> m_clients;
};

TEST(SeveralServers, WhileTheDatabaseIsAwayTheyAnswer503AndOnceBackServeAgainLosingNothingAcknowledged) {
    PostgresqlCluster cluster;
    CreateDatabase(cluster.Address(), "game");
    const Files::TemporaryFolder folder;
    Service own{{.databaseAddress = cluster.Address("game")}};
    constexpr int Coins = 1'000'000 * Price;
    const Buyer buyer{own, Coins};
    const ServerProcess one{folder / "one", 0, OnDatabase(cluster.Address("game"))};
    const ServerProcess two{folder / "two", 0, OnDatabase(cluster.Address("game"))};

    int unavailable = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const int coinsBefore = buyer.Coins();
        const int boughtBefore = buyer.Bought();
        Load load{{one.port, two.port}, buyer.Ticket()};
        ASSERT_TRUE(load.AwaitPaid());
        cluster.Stop(round % 2 == 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        cluster.Start();
        ASSERT_TRUE(load.AwaitPaid()) << "The servers did not serve again once the database was back";
        load.Finish();
        const Tally& tally = load.tally;

        unavailable += tally.unavailable;
        EXPECT_EQ(tally.unanswered, 0);
        const int bought = buyer.Bought() - boughtBefore;
        EXPECT_GE(bought, tally.paid);
        EXPECT_LE(bought, tally.paid + tally.unavailable);
        EXPECT_EQ(coinsBefore - buyer.Coins(), bought * Price);
        EXPECT_EQ(tally.other, 0);
    }
    EXPECT_GT(unavailable, 0);
}

} // namespace
} // namespace nd::service
