/*
 * Checks countdowns from three sides: how a span is written out, how the ticking routine reports
 * the time left, and how a button stays blocked under a preference key until its wait is over. The
 * button tests run in the started game, where the driver moves time on and the wait depends on a
 * time read from the service.
 */
#include "game/app/widgets/count_down_button.h"
#include "game/backend/run.h"
#include "game/backend/server_clock.h"
#include "game/data/time/count_down_manager.h"
#include "game/kit/kit.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

class CountDownTest : public GameTest {
protected:
    /// A button that counts its clicks, guarded by the key "Ads", which goes on the list that the daily reset clears.
    static kit::StyledButton& GuardedButton(int& clicks) {
        kit::StyledButton& button = kit::Button(kit::Screen(Scenes::Active()), {.onClick = [&clicks] { ++clicks; }});
        {
            // The key and the label are set while the barrier is in scope; the inner block ends it
            // before the button is handed out.
            const WakeBarrier barrier;
            CountDownButton& guard = button.node().Add<CountDownButton>();
            guard.Key = "Ads";
            guard.m_countDownText = button.label;
        }
        CountDownManager::AddToRemove("Ads");
        return button;
    }
};

TEST(CountDownFormatTest, PadsButNeverShortens) {
    // 93,784 seconds, or 1 day 2:03:04: FormatDate leaves the day out, while the total hours take
    // it in as 24 + 2 = 26.
    const TimeSpan span = TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4);
    EXPECT_EQ(CountDownManager::FormatDate(span), "02:03:04");
    EXPECT_EQ(CountDownManager::FormatDateWithToTalHours(span), "26:03:04");
    EXPECT_EQ(CountDownManager::FormatDateWithFullLetters(span), "01d 02h 03m 04s");
    EXPECT_EQ(CountDownManager::FormatDateWithDayHourLetters(span), "01d 02h ");
    EXPECT_EQ(CountDownManager::FormatDateWithToTalHours(TimeSpan::FromSeconds(360005)), "100:00:05");
    EXPECT_EQ(CountDownManager::FormatDate(TimeSpan::FromSeconds(-0.5)), "00:00:00");
}

TEST_F(CountDownTest, TheRoutineTicksInRealSecondsToJustBelowZero) {
    Start();
    // With game time stopped, a routine that waited in scaled time would never report.
    Time::SetScale(0);
    std::vector<double> left;
    const auto record = [&](TimeSpan span) { left.push_back(span.TotalSeconds()); };
    const auto run =
        QovGameLogic::Run::Coroutine(ServerClock::GenericTimeRoutine(WallClock::UtcNow().AddSeconds(2.5), record));
    driver.Wait(4);
    // The end is 2.5 seconds off, so the reports come at 1.5, 0.5 and -0.5, and the first one
    // below zero is the last.
    EXPECT_THAT(left, testing::Pointwise(testing::DoubleNear(0.002), {1.5, 0.5, -0.5}));
    EXPECT_TRUE(run.isDone());
}

TEST_F(CountDownTest, AButtonIsBlockedFromItsKeysListingUntilItsTimeIsUp) {
    Start();
    int clicks = 0;
    kit::StyledButton& button = GuardedButton(clicks);
    driver.Wait(0.5f);
    button.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.label->GetText(), "00:01:59");

    // Coming back to the screen does not start the wait afresh.
    button.node().SetActive(false);
    driver.Wait(100);
    button.node().SetActive(true);
    // 0.5 + 100 + 23 seconds pass the two-minute wait only if the 100 spent inactive count too.
    driver.Wait(23);
    button.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(CountDownManager::IsThisBlocked("Ads"));
    EXPECT_FALSE(platform::Preferences::HasKey("Ads"));
}

TEST_F(CountDownTest, AFailedTimeReadIsAskedAgainSoThatTheButtonComesBack) {
    Start();
    ServiceSpy spy;
    spy.Refuse(protocol::Route::Time);
    int clicks = 0;
    kit::StyledButton& button = GuardedButton(clicks);
    driver.Wait(3);
    button.Click();
    EXPECT_EQ(clicks, 0) << "still blocked";

    spy.Restore(protocol::Route::Time);
    driver.Wait(10);
    // The seconds are left open, since they depend on when the repeated read got through.
    EXPECT_THAT(button.label->GetText(), testing::StartsWith("00:01:")) << "counting down";
    driver.Wait(120);
    button.Click();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace QovGameLogic
