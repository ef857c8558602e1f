#include <sys/stat.h>

#include "base/files.h"
#include "service/service_fixture.h"
#include "service/storage/sqlite/sqlite_connection.h"

namespace nd::service {
namespace {

/// A database file with one player in it, closed, so that all of it lies in the one file.
class SqliteFileTest : public testing::Test {
protected:
    SqliteFileTest() {
        Service service{{.databaseFile = file}};
        const TestClient player{service, "a device"};
    }

    /// The message with which the service refuses the file, which must be left exactly as it was.
    std::string Refusal(const ServiceOptions& options) const {
        const std::optional<std::string> before = Files::Read(file);
        std::string message;
        try {
            Service service{options};
        } catch (const std::exception& failure) {
            message = failure.what();
        }
        EXPECT_EQ(Files::Read(file), before);
        return message;
    }

    Files::TemporaryFolder folder;
    Files::Path file = folder / "players.db";
};

TEST_F(SqliteFileTest, AnEmptyOrDamagedFileIsRefusedByNameAndLeftAsItWas) {
    const std::string whole = Files::Read(file).value();
    constexpr std::size_t Page = 4096;
    std::string trampled = whole;
    for (std::size_t at = Page; at < trampled.size(); at += 7) trampled[at] = static_cast<char>(at * 31);
    const struct {
        const char* damage;
        std::string contents;
    } cases[] = {
        {"emptied", ""},
        {"every page after the first trampled", trampled},
        {"no database at all", std::string(3 * Page, 'x')},
    };
    for (const auto& [damage, contents] : cases) {
        SCOPED_TRACE(damage);
        ASSERT_TRUE(Files::Replace(file, contents));
        EXPECT_THAT(Refusal({.databaseFile = file}),
                    testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("is damaged")));
    }
}

TEST_F(SqliteFileTest, OnlyTheFullCheckFindsAnIndexThatDisagreesWithItsTable) {
    {
        SqliteConnection link{file.string(), true};
        // The index keeps its entries, but is said from now on to hold something else.
        link.RunScript(
            "PRAGMA writable_schema = ON;"
            "UPDATE sqlite_master SET sql = 'CREATE INDEX sessions_by_end ON sessions (-expires)' "
            "WHERE name = 'sessions_by_end'");
    }
    EXPECT_NO_THROW(Service({.databaseFile = file}));
    EXPECT_THAT(Refusal({.databaseFile = file, .fullCheck = true}),
                testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr("sessions_by_end")));
}

TEST_F(SqliteFileTest, IsReadableByItsOwnerAlone) {
    const Service service{{.databaseFile = file}};
    for (const std::string& name : Files::List(folder.Root())) {
        struct stat status {};
        ASSERT_EQ(stat((folder / name).c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 077, 0) << name;
    }
}

} // namespace
} // namespace nd::service
