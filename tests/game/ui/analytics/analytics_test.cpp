/*
 * Fires analytics events and reads back what each service was given from the platform's log, where
 * entries are found by service and name. The tests that need the game call Start first, then
 * change the switch or a sink through static calls that hold for the events that follow. Some
 * events go out only as a frame is stepped. The last test fills the log alone, without the game.
 */
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/analytics/enhance_controller.h"
#include "platform/analytics/analytics_log.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using AnalyticsTest = GameTest;
using platform::AnalyticsService;
namespace AnalyticsLog = platform::AnalyticsLog;

// An event without data dumps as "{}", so "nothing" means that no entry was logged.
std::string Sent(std::string_view name, AnalyticsService service = AnalyticsService::Engine) {
    const auto entries = AnalyticsLog::Recent(service, name);
    return entries.empty() ? "nothing" : entries.back().data.Dump();
}

TEST_F(AnalyticsTest, EventsHaveTheirFixedShapes) {
    Start();
    AnalyticsController::OnBoardEvent("LevelUp", "28", "5");
    // The null parameter is dropped. Attribution gets the others as text, 2 as "2" and true as
    // "True", while the engine keeps their types.
    AnalyticsController::CustomEvent("ads", "viewed", {{"none", Json()}, {"count", 2}, {"paid", true}});
    AnalyticsController::ProgressionEvent(AnalyticsController::GAProgressionStatus::Complete, "street", 3, false);
    // EARNED goes out as the flow type Source, and the 9 reaches none of the engine's fields.
    AnalyticsController::ResourceEvent("EARNED", "SC", 5, "bag", "blue", 9, false);
    EXPECT_EQ(Sent("LoadOnboarding"), "{}");
    EXPECT_EQ(Sent("LevelUp"), R"({"level":"5"})");
    EXPECT_EQ(Sent("viewed"), R"({"count":2,"paid":true,"eventType":"ads"})");
    EXPECT_EQ(Sent("viewed", AnalyticsService::Attribution), R"({"count":"2","paid":"True","eventType":"ads"})");
    EXPECT_EQ(Sent("Progression"),
              R"({"progressionStatus":"Complete","world":"street","level":"","phase":"","value":3})");
    EXPECT_EQ(Sent("Resources"), R"({"flowType":"Source","currency":"SC","cost":5,"itemType":"bag","itemID":"blue"})");

    // The last argument adds the player's id and the session's, but the session ticket must stay
    // out of the event.
    AnalyticsController::CustomEvent("ui", "player", {}, true);
    EXPECT_THAT(Sent("player"), AllOf(testing::HasSubstr(BackendController::BackendId), testing::HasSubstr("sessionID"),
                                      Not(testing::HasSubstr(BackendController::SessionTicket))));
}

TEST_F(AnalyticsTest, AFailingServiceDoesNotStopTheOthers) {
    struct Broken : platform::AnalyticsSink {
        bool Send(std::string_view, const Json&) override { throw std::runtime_error("broken"); }
    };
    Start();
    // The engine's exception must not end the round of services: the three below still log the
    // step.
    platform::Analytics::SetSink(AnalyticsService::Engine, std::make_unique<Broken>());
    AnalyticsController::OnBoardEvent("Step", "1");
    for (const auto service :
         {AnalyticsService::Attribution, AnalyticsService::SocialNetwork, AnalyticsService::Mobile}) {
        EXPECT_EQ(Sent("Step", service), "{}");
    }
}

TEST_F(AnalyticsTest, TheSwitchSparesOnlyRevenueAndBatches) {
    Start();
    AppEventsController::Settings().DisableAnalytics = true;
    AnalyticsController::CustomEvent("ui", "hidden");
    // "free" is no number: attribution passes the text on as it is, and the mobile purchase gets
    // the value 0.
    AnalyticsController::BusinessEvent("USD", "free", "pack", "gems_1");
    // The first of a batch goes out at once, and the second waits for the next frame, which the
    // Step below runs.
    AnalyticsController::CallManyAnalytics({{"first"}, {"second"}});
    EXPECT_EQ(Sent("hidden"), "nothing");
    EXPECT_THAT(Sent("af_revenue", AnalyticsService::Attribution), testing::HasSubstr(R"("af_revenue":"free")"));
    EXPECT_EQ(Json::Parse(Sent("ecommerce_purchase", AnalyticsService::Mobile))["value"], Json(0));
    EXPECT_EQ(Sent("first"), "{}");
    EXPECT_EQ(Sent("second"), "nothing");
    driver.Step();
    EXPECT_EQ(Sent("second"), "{}");
}

TEST_F(AnalyticsTest, TheRatePromptOpensOnceFromLevelFour) {
    Start();
    // One start serves all four rounds, so 5 and 15 come after level 4 has had its prompt. The
    // unload keeps one round's prompt out of the next check.
    for (const auto& [level, opens] : {std::pair{3, false}, {4, true}, {5, false}, {15, false}}) {
        EnhanceController::CallRateThisGame(level);
        // It waits its turn behind whatever else the game opens of its own accord.
        Settle();
        EXPECT_EQ(Scenes::IsPresent("RateGame"), opens) << level;
        Scenes::Unload("RateGame");
    }
}

TEST(AnalyticsLogTest, StaysBounded) {
    const Files::TemporaryFolder folder;
    AnalyticsLog::Open(folder / "log");
    // The names alone make 3 MB, so the log must roll over to log.1 and drop what is older.
    for (int event = 0; event < 3000; ++event) AnalyticsLog::Append({.name = std::string(1000, 'x')});
    EXPECT_EQ(AnalyticsLog::Recent(AnalyticsService::Engine).size(), AnalyticsLog::RememberedEntries);
    EXPECT_THAT(Files::List(folder.Root()), testing::ElementsAre("log", "log.1"));
    // The entry that fills a file may pass the limit by its own length, a little over 1000 bytes.
    EXPECT_LT(std::filesystem::file_size(folder / "log.1"), AnalyticsLog::LargestFile + 2000);
}

} // namespace
} // namespace QovGameLogic
