/*
 * Copies a filled SQLite database to another store and back, then runs the service on the results
 * to see that players, purchases, scores and friendships are still there. The fixture fills the
 * original through a Service that has ended before a test begins, and the tests then open the file
 * directly. A second test covers the copies that must be refused and reads the reason from the
 * error's text.
 */
#include "service/storage/database_copy.h"
#include "service/scratch_database.h"
#include "service/service_fixture.h"

namespace nd::service {
namespace {

namespace Route = protocol::Route;

/// A SQLite database with something in every table: players who bought, scored, wrote data and befriended, and a
/// shared document with text that quoting could spoil.
class DatabaseCopy : public testing::Test {
protected:
    DatabaseCopy() {
        // Lives only as long as the constructor, so no service holds the file when a test opens
        // it.
        Service service{{.databaseFile = original}};
        const TestClient kairo{service, "kairo's device"};
        const TestClient mika{service, "mika's device"};
        // Earns the whole price of the purchase that follows, whatever coins the account starts
        // with.
        kairo.Arrange([](Player& player) { player.Earn("SC", 1000); });
        EXPECT_EQ(kairo.Buy("46", "deal_cards", "SC", 1000), 200);
        kairo.Post(Route::WriteUserData, R"({"data": {"gender": "f"}})");
        mika.Arrange([](Player& player) { player.SetScore("TotalScore", 4321); });
        service.Administer([&](const Context& context) {
            const PlayerRow one = context.Accounts().Find(kairo.login.playerId).value();
            const PlayerRow other = context.Accounts().Find(mika.login.playerId).value();
            context.Accounts().Befriend(one, other);
            Document challenge{.owner = kairo.login.playerId, .group = "open", .body = Json::Parse(R"({"a": "it's"})")};
            context.Documents("challenges").Insert(challenge);
        });
        // Read after the purchase, so a copy that lost either the grant or the charge would show
        // another balance.
        kairoCoins = kairo.Coins();
    }

    [[nodiscard]] static std::unique_ptr<Database> Open(const ServiceOptions& options) {
        return Database::Open({options.databaseAddress, options.databaseFile});
    }

    // Takes the copy's messages and drops them.
    static void Quietly(std::string_view) {}

    // Must stay above `original`, which is built from it, as members are initialised in the order
    // of their declaration.
    const Files::TemporaryFolder folder;
    const Files::Path original = folder / "original.db";
    int kairoCoins = 0;
};

TEST_F(DatabaseCopy, ThereAndBackKeepsEveryRecordAndTheServiceGoesOnFromIt) {
    // On PostgreSQL when the tests have a server, so that the move goes from one engine to the other and back.
    const ScratchDatabase scratch;
    const ServiceOptions middle = scratch.In({}, "middle.db");
    const Files::Path back = folder / "back.db";
    // Both databases are temporaries that close at the end of the statement, so the way back opens
    // the middle one afresh.
    ASSERT_NO_THROW(CopyDatabase(*Open({.databaseFile = original}), *Open(middle), Quietly));
    ASSERT_NO_THROW(CopyDatabase(*Open(middle), *Open({.databaseFile = back}), Quietly));

    // The middle copy is served as well as the last, so a loss on the way there is told apart from
    // one on the way back.
    for (const ServiceOptions& options : {middle, ServiceOptions{.databaseFile = back}}) {
        Service moved{options};
        const TestClient kairo{moved, "kairo's device"};
        // The device is recognised, which means that its account came along and no new one was
        // made.
        EXPECT_FALSE(kairo.login.newlyCreated);
        EXPECT_EQ(kairo.Coins(), kairoCoins);
        EXPECT_EQ(kairo.UserData("gender"), "f");
        // New rows are numbered after the copied ones.
        const TestClient newcomer{moved, "a newcomer's device"};
        EXPECT_TRUE(newcomer.login.newlyCreated);
        EXPECT_EQ(kairo.Post(Route::Friends)["Friends"].Size(), 1);
        const TestClient mika{moved, "mika's device"};
        EXPECT_EQ(mika.Post(Route::OwnPlace, R"({"statistic": "TotalScore"})")["Leaderboard"][0]["StatValue"].AsInt(),
                  4321);
    }
}

/// The copy's error, or nothing when it succeeds.
std::string CopyError(Database& from, Database& to) {
    // Only a runtime_error counts as a refusal; any other exception passes through and fails the
    // test.
    try {
        CopyDatabase(from, to, [](std::string_view) {});
        return {};
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST_F(DatabaseCopy, RefusesATargetThatHoldsRecordsAndATableThatItWouldLose) {
    // Starting a service on the file once and ending it is enough to leave settings there, which
    // makes it a used target.
    const Files::Path used = folder / "used.db";
    { Service service{{.databaseFile = used}}; }
    EXPECT_THAT(CopyError(*Open({.databaseFile = original}), *Open({.databaseFile = used})),
                testing::HasSubstr("holds settings already"));

    const std::unique_ptr<Database> extended = Open({.databaseFile = original});
    // Adds a table that the copy does not know. It has to stop and name the table instead of
    // leaving it behind silently.
    extended->Transact(Access::Write, [](Connection& link) { link.RunScript("CREATE TABLE notes (text TEXT)"); });
    EXPECT_THAT(CopyError(*extended, *Open({.databaseFile = folder / "empty.db"})), testing::HasSubstr("notes"));
}

} // namespace
} // namespace nd::service
