/*
 * Drives the network manager through a running game in its connected, disconnected and
 * offline-edition states. Each test starts the game, puts the service into some condition through
 * a spy, a link condition or a forced connection state, then lets time pass and checks what
 * reaches callbacks, GameSettings or the screen. Replies saved while connected are what the
 * disconnected state answers from, so the order of loading first and disconnecting afterwards
 * matters. The offline edition computes match rewards and purchases locally and has to leave the
 * same kinds of results as the service.
 */
#include "game/backend/network_manager.h"

#include "base/package.h"
#include "engine/ui/button.h"
#include "game/app/widgets/offline_click_behaviour.h"
#include "game/backend/backend_controller.h"
#include "game/backend/player/player_sync.h"
#include "game/data/mobile_save_manager.h"
#include "game/modes/challenges/challenge.h"
#include "game/ui/alerts/alert_box.h"
#include "support/game_test.h"
#include "support/no_free_files.h"
#include "support/service_spy.h"
#include "support/test_owner.h"

namespace QovGameLogic {
namespace {

using NetworkManagerTest = GameTest;
using platform::LinkCondition;
using platform::ServiceLink::SetCondition;

NetworkManager& Network() {
    return *NetworkManager::instance();
}

TEST_F(NetworkManagerTest, DisconnectedItAnswersFromTheRepliesThatItSaved) {
    Start();
    MobileSaveManager::RequestMobileSavePermission();
    ServiceSpy spy;
    // The second key would climb out of its folder if it were used unchanged as part of a file
    // name; the listing below checks that no such file appears.
    spy.Answer(protocol::Route::ReadUserData, R"({"Data": {"note": {"Value": "kept"}, "/../escape": {"Value": "x"}}})");
    spy.Answer(protocol::Route::Inventory, R"({"VirtualCurrency": {"SC": 77}})");
    Network().LoadPlayerTitleData({"note"}, nullptr, false);
    Network().LoadInventory(nullptr, false);
    Settle();
    // The refused load comes after a good one and must not overwrite its saved reply: the 77 coins
    // are still expected once disconnected.
    spy.Refuse(protocol::Route::Inventory);
    Network().LoadInventory(nullptr, false);
    Settle();
    EXPECT_THAT(Files::List(folder.Root()), Not(testing::Contains(testing::HasSubstr("escape"))));

    Network().SetConnection(NetworkManager::ConnectionStates::Disconnected);
    UserData data;
    Network().LoadPlayerTitleData(
        {"note", "profile", "unknown"}, [&](const UserData& found) { data = found; }, false);
    // A key with nothing to answer it is left out of the result instead of appearing with an empty
    // value, as "unknown" shows.
    EXPECT_THAT(data, testing::ElementsAre(testing::Key("note"), testing::Key("profile")));
    EXPECT_EQ(data["note"].Value, "kept");
    PlayerSync::LoadInventory(nullptr, false);
    EXPECT_EQ(GameSettings::coins, 77);
    EXPECT_EQ(GameSettings::gems, 0);
}

TEST_F(NetworkManagerTest, DisconnectedTheServersTimeIsStillUtcOnADeviceInAnotherZone) {
    Start();
    // The device's zone is five hours behind UTC, so an answer in local time would read 07:00
    // instead of 12:00.
    WallClock::Freeze(DateTime(2030, 5, 5, 12), TimeSpan::FromHours(-5));
    Network().SetConnection(NetworkManager::ConnectionStates::Disconnected);
    std::optional<DateTime> answered;
    Network().GetTime([&answered](DateTime now) { answered = now; });
    ASSERT_TRUE(answered);
    EXPECT_EQ(*answered, DateTime(2030, 5, 5, 12)) << "so that the service's time stamps count down as they do online";
}

TEST_F(NetworkManagerTest, TheProbeBlocksOnlineButtonsWhileTheServiceIsAway) {
    Start();
    int clicks = 0;
    const testing_support::TestOwner listening;
    Button& button = Node::CreatePersistent("Ranks").Add<Button>();
    button.wired.Add(&listening, [&] { ++clicks; });
    button.node().Add<OfflineClickBehaviour>();

    SetCondition(LinkCondition::Down);
    // Waiting slightly longer than the polling interval gives the probe time to notice the changed
    // link without the test calling it.
    driver.Wait(NetworkManager::POOLING_TIME + 1);
    EXPECT_FALSE(Network().IsConnected());
    EXPECT_TRUE(AlertBox::ModalAlertIsOpen());
    // This click is swallowed, not postponed: the count is still 1 after the later click, not 2.
    button.Click();
    EXPECT_EQ(clicks, 0);

    SetCondition(LinkCondition::Up);
    driver.Wait(NetworkManager::POOLING_TIME + 1);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(NetworkManagerTest, InTheOfflineSpectacleTheMenusOnlineButtonsExplainThemselves) {
    Start("offline-spectacle");
    Open("MainMenu", LoadMode::Single);
    driver.Tap("NewStarsButton");
    driver.Tap("RanksButton");
    driver.Run("until text Available Only in Beta");
}

TEST_F(NetworkManagerTest, TheOfflineEditionPaysChallengesAndSellsByLocalRules) {
    Start("offline");
    // The rival is the challenger and the player the challenged, so answer(10, 11) is a win by one
    // point. The result is copied out because the callback gets a pointer, and value() requires
    // that the callback has already run when AnswerChallenge returns.
    const auto answer = [](int rivalScore, int ownScore) {
        const Challenge challenge{.challenger = {.score = rivalScore},
                                  .challenged = PlayerChallenge{.score = ownScore}};
        std::optional<MatchReply> reply;
        Network().AnswerChallenge([&](const MatchReply* result) { reply = *result; }, challenge);
        return reply.value();
    };
    // A copy taken before the win. The draw below is checked against the same row, so the win's xp
    // must not bring the player to a level with a different coinsDefeat.
    const PlayerProgression row = GameSettings::user->currentLevelPlayerProgression;
    const Json tuning = Package::ReadJson("service/tuning.json");
    const int coins = GameSettings::coins, xp = GameSettings::user->xp();
    const MatchReply won = answer(10, 11);
    EXPECT_EQ(std::pair(won.xp, won.sc), std::pair(tuning["victoryXp"].AsInt(), row.coinsVictory));
    EXPECT_EQ(won.CurrentReputation, tuning["victoryReputation"].AsFloat());
    // As the service's reply, it holds where the match leaves the player, which the game shows.
    EXPECT_EQ(won.VirtualCurrency.at("SC"), coins + row.coinsVictory);
    EXPECT_EQ(won.Progress.xp, xp + won.xp);
    EXPECT_EQ(GameSettings::coins, coins + row.coinsVictory);
    EXPECT_EQ(GameSettings::user->xp(), xp + won.xp);
    // Equal scores pay the defeat's coins and no xp.
    const MatchReply drawn = answer(10, 10);
    EXPECT_EQ(std::pair(drawn.xp, drawn.sc), std::pair(0, row.coinsDefeat));

    GameSettings::coins = 100;
    // 100 coins cover the first hat exactly; the second finds 0 left and must not enter the
    // inventory.
    BackendController::PurchaseItem("Cap", "Itens", "Hats", "SC", 100, {}, true);
    BackendController::PurchaseItem("Crown", "Itens", "Hats", "SC", 100, {}, true);
    EXPECT_THAT(GameSettings::OfflineInventory(), testing::ElementsAre("Cap"));
    // Changes the value in memory without saving. Loading must bring back 0, which shows that the
    // purchase itself saved the balance.
    GameSettings::coins = 5;
    GameSettings::LoadSaveData();
    EXPECT_EQ(GameSettings::coins, 0);
}

TEST_F(NetworkManagerTest, ALevelWithoutBotsGetsTheNearestLevelsBot) {
    Start();
    GameSettings::user->Reputation = -100;
    std::shared_ptr<Challenge> challenge;
    // No bot exists for level 400, so the search has to fall back to another level. The negative
    // reputation set above must come out as 0 on the challenger.
    Network().GetAvailableChallenge([&](auto found) { challenge = found; }, 400);
    driver.Until("a challenge", [&] { return challenge != nullptr; });
    EXPECT_FALSE(challenge->tricklist.empty());
    EXPECT_EQ(challenge->challenger.reputation, 0);
}

TEST_F(NetworkManagerTest, WhenNoLevelsBotCanBeReadItSaysSoAndGoesBackToTheMenu) {
    Start();
    bool answered = false;
    {
        // Files cannot be opened while this object lives. Its scope ends before the alert is
        // tapped, so that the menu scene can load its files again.
        const NoFreeFiles unreadable;
        Network().GetAvailableChallenge([&](auto) { answered = true; }, 1);
        driver.Until("the alert", [] { return AlertBox::ModalAlertIsOpen(); });
    }
    // On failure the callback is not called at all; the alert takes its place.
    EXPECT_FALSE(answered);
    driver.Tap("BotaoOk");
    driver.Run("until scene MainMenu");
}

} // namespace
} // namespace QovGameLogic
