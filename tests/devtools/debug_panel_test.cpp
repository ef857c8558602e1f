/*
 * Works the debug panel by taps and typing, and checks what follows in physics, time, preferences,
 * balances and the log. All tests but the last launch a stage with the panel's scene as a tool
 * scene, wait for start-up and then press the button often enough to open it. Actions that reach
 * the service are followed by Settle before their outcome is read. One test launches under the
 * title Production to see the refusals, and the last one runs as a build that is not for
 * debugging.
 */
#include "devtools/debug_panel/debug_tool_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/quality.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/match/game_app_director.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/badges/in_game_notification_controller.h"
#include "game/ui/menu/app_main_menu.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/lesson_stages.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

class DebugPanelTest : public GameTest {
protected:
    /// A player whose game has loaded, with the panel over the stage.
    void StartWithPanel(std::string title = "Development") {
        Launch({.title = std::move(title), .firstScene = Stage, .toolScenes = {DebugToolController::SceneName}});
        // The settings scene is added on top of the stage, and the wait ends when
        // MockData::alreadyLoaded is set. Tests read balances right after this method, so it must
        // not return earlier.
        Scenes::LoadAdditive("InitialSettings");
        driver.Until("start-up", [] { return MockData::alreadyLoaded; });
        Settle();
    }

    void OpenPanel() {
        // The presses are not checked one by one, so the count has to stand at zero beforehand, as
        // it does after a launch or after Close.
        for (int press = 0; press < DebugToolController::PressesToOpen; ++press) driver.Tap("DebugButton");
        driver.Wait(0.5f);
    }

    /// Types into a number field and leaves it.
    void Enter(const std::string& field, const std::string& text) {
        driver.Tap(field);
        // Twelve backspaces are enough for the short numbers used here, such as -9.81. A longer
        // text would leave its beginning in front of what is typed next.
        driver.Run("key backspace 12");
        driver.Run("type " + text);
        driver.Run("key enter");
    }

    void Close() {
        driver.Tap("CloseButton");
        driver.Wait(0.5f);
    }

    // The instance is dereferenced unchecked, and it is null where the panel is not allowed, as
    // the last test shows. Call this only after StartWithPanel.
    DebugToolController& Panel() { return *DebugToolController::instance(); }
};

TEST_F(DebugPanelTest, TheFifthPressOpensItAndClosingCountsAfresh) {
    StartWithPanel();
    // Starting at 1 makes this one press short of opening, and the panel must still be closed
    // after each of them.
    for (int press = 1; press < DebugToolController::PressesToOpen; ++press) {
        driver.Tap("DebugButton");
        driver.Run("expect no target HandleCoins");
    }
    driver.Tap("DebugButton");
    driver.Run("expect target HandleCoins");
    EXPECT_FALSE(driver.TryTap("DebugButton")) << "the open panel covers its button";
    // The covered button cannot be tapped, so the method is called directly: a further call on an
    // open panel must leave the count at PressesToOpen and not push it beyond.
    Panel().ShowDebugScreen();
    EXPECT_EQ(Panel().OpenClickCount(), DebugToolController::PressesToOpen);

    Close();
    driver.Run("expect no target HandleCoins");
    EXPECT_EQ(Panel().OpenClickCount(), 0);
    // Loading the stage in Single mode must not take the panel away; a full round of presses opens
    // it again.
    Open(Stage, LoadMode::Single);
    OpenPanel();
    driver.Run("expect target HandleCoins");
}

TEST_F(DebugPanelTest, NumberFieldsApplyAndAreRememberedWhenClosed) {
    StartWithPanel();
    OpenPanel();
    Enter("Gravity", "-4.5");
    Enter("TimeStep", "0.01");
    Enter("MaximumTimestep", "0.1");
    Enter("Timescale", "0.5");
    // The field sets the vertical part of gravity alone, so x has to stay 0.
    EXPECT_FLOAT_EQ(Physics::CurrentGravity().y, -4.5f);
    EXPECT_FLOAT_EQ(Physics::CurrentGravity().x, 0);
    EXPECT_FLOAT_EQ(Time::FixedDelta(), 0.01f);
    EXPECT_FLOAT_EQ(Time::MaximumDelta(), 0.1f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    Close();
    EXPECT_FLOAT_EQ(Preferences::GetFloat("gravityValue"), -4.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("timescaleValue"), 0.5f);

    // As the next run would find them.
    Time::SetScale(1);
    Physics::SetGravity({0, Gravity, 0});
    OpenPanel();
    // The scale and gravity were just put back to their defaults, so finding 0.5 and -4.5 again
    // shows that opening the panel applies the remembered numbers.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FLOAT_EQ(GameSettings::initial_timescale, 0.5f);
    EXPECT_FLOAT_EQ(Physics::CurrentGravity().y, -4.5f);
    driver.Run("expect text -4.5");
}

TEST_F(DebugPanelTest, AFieldThatIsNotANumberKeepsTheValueInForce) {
    StartWithPanel();
    OpenPanel();
    // The texts fail for different reasons: letters, a comma for the decimal point, words for
    // values that are not finite, 1e99 beyond the largest float of about 3.4e38, and a doubled
    // sign.
    for (const char* text : {"abc", "1,5", "nan", "inf", "1e99", "--2"}) {
        SCOPED_TRACE(text);
        Enter("Gravity", text);
        Enter("TimeStep", text);
        Enter("MaximumTimestep", text);
        Enter("Timescale", text);
        EXPECT_FLOAT_EQ(Physics::CurrentGravity().y, Gravity);
        EXPECT_FLOAT_EQ(Time::FixedDelta(), Time::DefaultFixedDelta);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        driver.Run("expect text -9.81");
        driver.Run("expect text 0.02");
    }
    // Closing stores the values, so the last entry before it is a bad one: the number in force
    // must be stored, not the rejected text.
    Enter("Timescale", "slow");
    Close();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    // The fallback of -1 tells a stored 1 from a key that was never written.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("timescaleValue", -1), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("gravityValue"), Gravity);
}

TEST_F(DebugPanelTest, SwitchesNameWhatAPressWillDo) {
    StartWithPanel();
    // Set before the panel opens, so that the caption starts with the offer to turn the touch side
    // off.
    GameSettings::detectTouchSide = true;
    OpenPanel();
    // A caption names what the next press does, so "Hide BallFeedback" means that the feedback is
    // showing now. Each state function is written to be false before the press and true after it,
    // which is why the rows for features that start switched on are negated.
    const struct {
        const char* button;
        const char* before;
        const char* after;
        std::function<bool()> state;
    } switches[] = {
        {"ShowFramerate", "MOSTRAR FRAMERATE", "ESCONDER FRAMERATE", [] { return FindNode("FrameRate") != nullptr; }},
        {"ToggleTouchSide", "DESATIVAR TOUCH SIDE", "ATIVAR TOUCH SIDE", [] { return !GameSettings::detectTouchSide; }},
        {"ShowBallFeedback", "Hide BallFeedback", "Show BallFeedback", [] { return !GameSettings::showBallFeedback; }},
        {"ShowTapFeedback", "Show TapFeedback", "Hide TapFeedback", [] { return GameSettings::showTapFeedback; }},
    };
    for (const auto& aid : switches) {
        SCOPED_TRACE(aid.button);
        driver.Run(Format("expect text {0}", aid.before));
        EXPECT_FALSE(aid.state());
        driver.Tap(aid.button);
        driver.Run(Format("expect text {0}", aid.after));
        EXPECT_TRUE(aid.state());
    }
    // The two feedback switches are already stored while the panel is open; the frame rate and
    // touch side are looked up after closing. Where 0 is expected, the fallback of -1 keeps a
    // missing key from passing.
    EXPECT_EQ(Preferences::GetInt("showBallFeedback", -1), 0);
    EXPECT_EQ(Preferences::GetInt("showTapFeedback", -1), 1);
    Close();
    EXPECT_EQ(Preferences::GetInt("fpsValue"), 1);
    EXPECT_EQ(Preferences::GetInt("detectTouchSideValue", -1), 0);
    driver.Wait(1);
    driver.Run("expect text FPS");
}

TEST_F(DebugPanelTest, QualityGoesRoundTheLevels) {
    StartWithPanel();
    OpenPanel();
    const int levels = static_cast<int>(Quality::Levels().size());
    const int first = Quality::Level();
    for (int press = 1; press <= levels; ++press) {
        driver.Tap("NextQualitySettings");
        // The remainder wraps the level round: with three levels and a start at 1, the presses
        // give 2, 0 and 1. As many presses as there are levels therefore end where they began.
        EXPECT_EQ(Quality::Level(), (first + press) % levels);
        driver.Run(Format("expect text {0} Quality", Quality::Current().name));
    }
}

TEST_F(DebugPanelTest, TheLogViewerShowsTheLatestLinesAndTheConnectionItsState) {
    StartWithPanel();
    Log::Warn("a line to look for");
    OpenPanel();
    driver.Run("expect text Connected =)");
    driver.Tap("ChangeConnectionState");
    driver.Run("expect text Connected =)");
    // The log viewer takes the place of the panel, whose buttons are then out of reach, so the
    // next tap on CloseButton closes the viewer.
    driver.Tap("CallReporter");
    driver.Wait(0.5f);
    driver.Run("expect no target HandleCoins");
    driver.Run("expect text a line to look for");
    driver.Tap("CloseButton");
    driver.Run("expect no text a line to look for");
}

TEST_F(DebugPanelTest, GrantsReachTheServiceAndTheBalances) {
    StartWithPanel();
    // The player may already own something, so the grants are measured as differences from these
    // balances.
    const int coins = GameSettings::coins, gems = GameSettings::gems;
    OpenPanel();
    driver.Tap("HandleCoins");
    Settle();
    driver.Tap("HandleGems");
    Settle();
    EXPECT_EQ(GameSettings::coins, coins + 10000);
    EXPECT_EQ(GameSettings::gems, gems + 1000);
    // The service's own balance is compared with the game's figure, so a grant that was added on
    // one side alone would fail.
    EXPECT_EQ(ServerBalance("SC"), GameSettings::coins);
    EXPECT_EQ(ServerBalance("HC"), GameSettings::gems);

    driver.Tap("HandleCards");
    Settle();
    driver.Run("expect text Restart the app to load your new cards!");
    // The quit has to wait for the player's answer: it is not requested while the message stands,
    // only after its button is tapped.
    EXPECT_FALSE(Application::IsQuitRequested());
    driver.Tap("BotaoOk");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DebugPanelTest, TheProductionTitleRefusesEveryDevelopmentAction) {
    StartWithPanel("Production");
    const int coins = GameSettings::coins, gems = GameSettings::gems;
    OpenPanel();
    // Each refused grant raises an alert, which is dismissed before the next button is tried.
    for (const char* grant : {"HandleCoins", "HandleGems"}) {
        driver.Tap(grant);
        Settle();
        driver.Run("expect text Error on Give Coins or Gems");
        driver.Tap("BotaoOk");
    }
    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::gems, gems);
    EXPECT_EQ(ServerBalance("SC"), coins);
    // A refusal calls nothing back, so none of these goes on to quit.
    for (const char* action : {"HandleCards", "ResetTutorial", "PassTutorial"}) {
        driver.Tap(action);
        Settle();
        EXPECT_FALSE(Application::IsQuitRequested()) << action;
    }
    // Called by name without the panel, the functions give null as well, so the refusal does not
    // depend on the panel's buttons.
    EXPECT_TRUE(Call("PassTutorial").IsNull());
    EXPECT_TRUE(Call("ReleaseAllCards").IsNull());
}

TEST_F(DebugPanelTest, PassingTheTutorialForgetsThisDeviceAndQuits) {
    StartWithPanel();
    Preferences::SetString("PLK", "pt-BR");
    OpenPanel();
    driver.Tap("PassTutorial");
    // Looked up before Settle, because the preferences must be gone at the press itself, while the
    // quit is expected once the exchange with the service has settled.
    EXPECT_FALSE(Preferences::HasKey("PLK"));
    Settle();
    EXPECT_TRUE(Application::IsQuitRequested());
    // The stored Value is a text that itself holds JSON, so it is parsed once more before its
    // entries are counted.
    const Json played = Json::Parse(
        ServiceClient::Exchange(protocol::Route::ReadUserData, Json::Object())["Data"]["tutorialPlayed"]["Value"]
            .Text());
    EXPECT_EQ(played.Size(), protocol::PassedLessons().size());
}

TEST_F(DebugPanelTest, ResettingTheTutorialQuitsOnlyOnceTheAccountIsNewAgain) {
    StartWithPanel();
    OpenPanel();
    // The grant lifts the old account to at least 10000 coins, so a balance below that at the end
    // shows that the account was replaced.
    driver.Tap("HandleCoins");
    Settle();
    driver.Tap("ResetTutorial");
    Settle();
    EXPECT_TRUE(Application::IsQuitRequested());
    const std::vector<std::string> lines = Log::Recent();
    // Gives the position of the first logged line with this ending, or the number of lines if
    // there is none. The ASSERT_LT below thus proves that the skins line exists, and a missing
    // reset line fails the order check because its position would be the largest.
    const auto at = [&](std::string_view line) {
        return std::ranges::find_if(lines, [&](const std::string& logged) { return logged.ends_with(line); }) -
               lines.begin();
    };
    ASSERT_LT(at("SKINS GRANT ENDED"), std::ssize(lines));
    EXPECT_LT(at("RESET ENDED"), at("SKINS GRANT ENDED"));
    EXPECT_LT(ServerBalance("SC"), 10000) << "the grant went with the old account";
}

TEST_F(DebugPanelTest, PassChampionGivesThreeStarsEverywhere) {
    StartWithPanel();
    OpenPanel();
    driver.Tap("PassChampion");
    const ChampionSaves saves = ChampionManager::LoadState();
    // An empty list would let the loop below pass without checking a single champion.
    ASSERT_FALSE(saves.empty());
    for (const auto& save : saves) EXPECT_EQ(save.Stars, 3);
}

TEST_F(DebugPanelTest, DoubleCoinsAreAskedOfTheService) {
    StartWithPanel();
    OpenPanel();
    driver.Tap("GiveDoubleCoinsPerTime");
    Settle();
    driver.Run("expect text Double coins for a while: True");
    driver.Tap("BotaoOk");
    const int coins = ServerBalance("SC");
    driver.Tap("GiveDoubleCoinsNow");
    Settle();
    driver.Run("expect no text You gained");
    EXPECT_EQ(ServerBalance("SC"), coins) << "no bag was opened, so there is nothing to double";
}

TEST_F(DebugPanelTest, CleaningForgetsThePreferencesAndTheBadges) {
    StartWithPanel();
    OpenPanel();
    // Both buttons clear the badges, but only CleanPlayerPrefs removes the language key. Key and
    // badge are set anew in each round, and the asserted total of 2 relies on the previous round
    // having left none.
    for (const auto& [button, forgetsPreferences] :
         {std::pair{"DeleteNotifications", false}, {"CleanPlayerPrefs", true}}) {
        Preferences::SetString("PLK", "pt-BR");
        InGameNotificationController::NewNotification("Store", "Menu", 2);
        ASSERT_EQ(InGameNotificationController::GetRootChildCountTotal("Menu"), 2);
        driver.Tap(button);
        EXPECT_EQ(Preferences::HasKey("PLK"), !forgetsPreferences) << button;
        EXPECT_EQ(InGameNotificationController::GetRootChildCountTotal("Menu"), 0) << button;
    }
}

TEST_F(DebugPanelTest, DrawingDailyGoalsReplacesTodaysWithFreshOnes) {
    using Goals = DailyChallengeController;
    StartWithPanel();
    GameSettings::user->SetLevel(3);
    Preferences::SetInt("NEWSTARVERSION", 1);
    Open(AppMainMenu::SceneName, LoadMode::Single);
    // The catalogue is dereferenced further down, so the test has to wait until it has a value.
    driver.Until("the goals catalogue", [] { return Goals::baseTaskList.has_value(); });
    // The one goal of today asks for 30 and gets 30, so it is completed. If it were kept instead
    // of replaced, the check for fresh goals below would catch it.
    const std::vector<TaskData> today{{.Name = "Daily_PerformJuggle", .QuantityToComplete = 30, .IsEnable = true}};
    Preferences::SetString(Goals::DAILY_CHALLENGES, ToJson(today).Dump());
    Goals::taskList = today;
    Goals::TaskCompletion("Daily_PerformJuggle", 30);
    ASSERT_TRUE(Goals::taskList.at(0).Completed);

    OpenPanel();
    driver.Tap("RandomizeDailyTasks");
    const auto stored = ParseRecord<std::vector<TaskData>>(Preferences::GetString(Goals::DAILY_CHALLENGES));
    ASSERT_TRUE(stored.has_value());
    // At most four goals are drawn, and fewer if the catalogue enables fewer: ten enabled goals
    // give 4, three give 3.
    EXPECT_EQ(stored->size(),
              std::min<std::size_t>(4, std::ranges::count(*Goals::baseTaskList, true, &TaskData::IsEnable)));
    for (const TaskData& goal : *stored) {
        EXPECT_TRUE(goal.IsEnable && !goal.Completed && goal.CurrentQuantityToCompletion == 0) << goal.Name;
    }
}

TEST_F(DebugPanelTest, PlayChampionClosesThePanelAndStartsTheNextChallenge) {
    StartWithPanel();
    Preferences::SetInt("NEWSTARVERSION", 1);
    Open(AppMainMenu::SceneName, LoadMode::Single);
    OpenPanel();
    driver.Tap("PlayChampion");
    driver.Run("expect no target HandleCoins");
    driver.Run("until scene LoadingGameMode");
    EXPECT_EQ(GameAppDirector::currentModeToSet, GameMode::Champion);

    Open(AppMainMenu::SceneName, LoadMode::Single);
    OpenPanel();
    // With three stars everywhere there is no next challenge, so PlayChampion must end in a
    // message and not in a match.
    driver.Tap("PassChampion");
    driver.Tap("PlayChampion");
    Settle();
    driver.Run("until text Sorry");
}

TEST_F(DebugPanelTest, OutsideADevelopmentBuildThereIsNoPanel) {
    Launch({.firstScene = Stage});
    // The fact is changed after the launch but before the panel's scene opens, which is when it
    // has to count. The stored 0.25 would show in the time scale if the panel applied its settings
    // all the same.
    platform::Device::Facts().isDebugBuild = false;
    Preferences::SetFloat("timescaleValue", 0.25f);
    Open(DebugToolController::SceneName);
    EXPECT_EQ(DebugToolController::instance(), nullptr);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "nor are its settings applied";
    driver.Run("expect no target DebugButton");
    driver.Run("expect no text Connected =)");
}

} // namespace
} // namespace QovGameLogic
