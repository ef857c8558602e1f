#include <sys/wait.h>

#include "base/package.h"
#include "platform/data_folder.h"
#include "service/http/http_server.h"
#include "service/service.h"
#include "support/game_test.h"

// These start the game again and again on one data folder, each time as a process of its own.
namespace QovGameLogic {
namespace {

using testing::StartsWith;

constexpr const char* Consent = "tap AgeDropdown\ntap 18\ntap AcceptButton\n";
constexpr const char* EarnSomething = "until deck != []\ncall TutorialSetExp\n";
constexpr const char* ShowPlayer = "until deck != []\nstate\n";

class RestartTest : public testing::Test {
protected:
    /// The last line that the driver printed, to either stream.
    std::string Drive(const std::string& script, const Files::Path& data, const std::string& flags = {}) {
        Files::Replace(folder / "script", script);
        const Files::Path program = Package::Root() / "../../bin/neverdrop-drive";
        const std::string command =
            Format("'{}' --data '{}' {} '{}' >'{}' 2>&1", program, data, flags, folder / "script", folder / "output");
        status = WEXITSTATUS(std::system(command.c_str()));
        return Split(Trim(Files::Read(folder / "output").value_or("")), '\n').back();
    }

    /// Starts the game, and describes the player that it loads.
    std::string Player(const Files::Path& data, const std::string& flags = {}) {
        const std::string line = Drive(ShowPlayer, data, flags);
        EXPECT_EQ(status, 0) << Files::Read(folder / "output").value_or("");
        const Json state = Json::TryParse(line).value_or(Json());
        return Format("xp {} coins {} gems {} deck {} id {}", state["xp"], state["coins"], state["gems"], state["deck"],
                      state["player"]);
    }

    /// Consents, so that there are caches, and earns something that a new account would not have.
    std::string SeasonedPlayer(const std::string& flags = {}) {
        Drive(Consent, Data(), flags + " --scene GDPR");
        const std::string reply = Drive(EarnSomething, Data(), flags);
        EXPECT_EQ(status, 0) << reply;
        const std::string player = Player(Data(), flags);
        EXPECT_THAT(player, Not(StartsWith("xp 0")));
        EXPECT_TRUE(Files::Exists(Data() / "files/server/store_Hair"));
        return player;
    }

    /// Spoils each of the folder's files in turn, on a copy.
    void ExpectToSurviveDamage(const std::string& flags, const std::string& player) {
        for (const std::string& file : Files::List(Data())) {
            // The stores' caches are all alike, and one stands for them.
            if (Contains(file, "store_") && !file.ends_with("store_Hair")) continue;
            SCOPED_TRACE(file);
            const std::string whole = Files::Read(Data() / file).value();
            for (const std::string& damaged :
                 {whole.substr(0, whole.size() / 2), std::string(), "\x01{[garbled" + whole}) {
                const Files::TemporaryFolder copy;
                std::filesystem::copy(Data(), copy.Root(), std::filesystem::copy_options::recursive);
                Files::Replace(copy / file, damaged);
                EXPECT_EQ(Player(copy.Root(), flags), player);
            }
        }
    }

    Files::Path Data() const { return folder / "data"; }

    Files::TemporaryFolder folder;
    int status = 0;
};

TEST_F(RestartTest, TheBuiltInServiceKeepsThePlayerAndStartsAfreshOnlyWhenItsDatabaseIsRuined) {
    const std::string player = SeasonedPlayer();
    EXPECT_EQ(Player(Data()), player);

    // An emptied file is as ruined, and the one set aside before it is kept.
    const Files::Path database = Data() / "service/Development.sqlite";
    Files::Replace(database, std::string(8192, 'x'));
    EXPECT_THAT(Player(Data()), StartsWith("xp 0"));
    Files::Replace(database, "");
    EXPECT_THAT(Player(Data()), StartsWith("xp 0"));
    EXPECT_EQ(Files::Read(database.string() + ".damaged"), std::string(8192, 'x'));
    EXPECT_EQ(Files::Read(database.string() + ".damaged-2"), "");
}

TEST_F(RestartTest, NoDamagedLocalFileLosesWhatAServerHolds) {
    service::Service service{{}};
    const service::HttpServer server{service, {}};
    const std::string flags = "--server " + server.Url();
    ExpectToSurviveDamage(flags, SeasonedPlayer(flags));
}

TEST_F(RestartTest, LostPreferencesAskForTheConsentAgainAndNotForANewCharacter) {
    Drive("settle target NameInput\ntap NameInput\ntype Kairo\nonboard\n", Data());
    ASSERT_EQ(status, 0);
    Files::Replace(Data() / "preferences.json", "garbled");
    const std::string last = Drive("until scene GDPR\nsettle\nexpect text Kairo\nstate\n", Data());
    EXPECT_EQ(status, 0) << last;
}

TEST_F(RestartTest, TheOfflineEditionStartsAlikeWithoutItsSaveFilesAndWithDamagedOnes) {
    const std::string player = Player(Data(), "--edition offline");
    for (const char* damage : {"", R"({"Profile": {"level": 3, "deckStats": [{}]}})", "[1, {"}) {
        for (const char* file : {"files/PROFILE", "files/OfflineInventory"}) Files::Replace(Data() / file, damage);
        EXPECT_EQ(Player(Data(), "--edition offline"), player) << damage;
    }
}

TEST_F(RestartTest, ASecondCopyOnTheSameFolderStopsWithAMessage) {
    platform::DataFolder::Open(Data());
    EXPECT_THAT(Drive(ShowPlayer, Data()), testing::HasSubstr(Data().string()));
    EXPECT_EQ(status, 1);
}

} // namespace
} // namespace QovGameLogic
