/*
 * Checks the season screen, the claiming of its prizes and the season's announcement against the
 * service. Points are mostly added by calling the service directly, so the game learns of them
 * only when SeasonManager runs its prize check. That check compares the record's last update with
 * the one kept in Preferences, opens the screen when it is later, and claims what has been won.
 * The spy refuses, delays or replaces replies to reach the failing paths. The layout tests repeat
 * one opening on each screen shape and measure world bounds, in which y grows upwards.
 */
#include "base/package.h"
#include "driver/empty_bands.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/competitions/announcements/feature_interstitial_controller.h"
#include "game/competitions/daily_goals/daily_challenge_controller.h"
#include "game/competitions/daily_goals/task_data_ui.h"
#include "game/competitions/seasons/season_controller.h"
#include "game/competitions/seasons/season_manager.h"
#include "game/competitions/seasons/season_prize_behaviour.h"
#include "game/data/constants.h"
#include "game/kit/views/bar_view.h"
#include "platform/preferences.h"
#include "support/frames.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"
#include "support/test_owner.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using protocol::FunctionPath;
using testing_support::Shape;
using testing_support::ShapedScreen;

class Seasons : public GameTest {
protected:
    void SetUp() override {
        Start();
        PassLessonLevels();
    }

    /// The seasons' terms in the service's content.
    static const Json& Terms() {
        // Read once and shared by all the tests. Expected values are worked out from these terms,
        // so a change of the content does not break them.
        static const Json terms = Package::ReadJson("service/seasons.json");
        return terms;
    }

    /// Season points behind the game's back, as many a day as the goals allow.
    void EarnPoints(int count) {
        // With 4 points a day, the fifth point would move the clock on by 24 hours before it is
        // asked for. Each call starts its count afresh, so points already earned the same day also
        // use up the first day's allowance. A failed ASSERT leaves this helper only, not the test
        // that called it.
        const int perDay = Terms()["pointsPerDay"].AsInt();
        for (int point = 0; point < count; ++point) {
            if (point > 0 && point % perDay == 0) WallClock::Advance(TimeSpan::FromHours(24));
            ASSERT_EQ(Call("AddSeasonPrize")["Status"], 1);
        }
    }

    // The season screen must be open. Tests match these tiles to the season's prizes by index.
    static std::vector<SeasonPrizeBehaviour*> Tiles() {
        return FindComponent<SeasonController>()->node().GetAllInChildren<SeasonPrizeBehaviour>();
    }
    // Every tile has a toggle for each point it needs, ticked or not, so the ticked ones are told
    // by their sprite.
    static int CheckCount(const SeasonPrizeBehaviour& tile) {
        return static_cast<int>(std::ranges::count_if(
            tile.m_checkToggles, [&](const Ref<Image>& check) { return check->sprite == tile.m_checkOn; }));
    }

    /// Runs the prize check and takes every reveal that it opens.
    void CheckPrizes() {
        SeasonManager::HandleVerifyPrize({});
        Settle();
        driver.Run("settle target SeasonBackButton");
    }

    // Takes the first season and throws when none is open, which fails the test at once.
    static SeasonModel OpenSeason() {
        return FromJson<std::vector<SeasonModel>>(Call("GetOpenSeasons", Json::Object({{"Status", 1}}))).at(0);
    }

    ServiceSpy spy;
};

TEST_F(Seasons, EachPrizeCountsThePointsOfItsOwnThatTheServiceCounts) {
    const int perPrize = Terms()["pointsPerPrize"].AsInt();
    // One point more than a prize costs fills the first tile, ticks one toggle on the second and
    // leaves the third bare.
    EarnPoints(perPrize + 1);
    SeasonController::Show({});
    Settle();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), OpenSeason().Prizes.size());
    const std::tuple<int, bool> expected[] = {{perPrize, true}, {1, false}, {0, false}};
    for (int index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(std::ssize(tiles[index]->m_checkToggles), perPrize);
        EXPECT_EQ(CheckCount(*tiles[index]), std::get<0>(expected[index]));
        EXPECT_EQ(tiles[index]->m_checkAllCompleted->IsActive(), std::get<1>(expected[index]));
    }
    const SeasonController& screen = *FindComponent<SeasonController>();
    // The screen's own number is the season's total and does not start again with each prize as
    // the tiles do.
    EXPECT_EQ(screen.m_points->GetText(), std::to_string(perPrize + 1));
    // The bar's count beside its fill: the prizes won of the season's prizes.
    EXPECT_EQ(screen.m_seasonSlider->count->GetText(), Format("1/{0}", tiles.size()));
}

TEST_F(Seasons, BelowTheGoalsLevelANoteStandsInTheGoalsPlace) {
    // Set directly, without a draw, so that the number of rows is known.
    DailyChallengeController::taskList = {{.Name = "Daily_PerformJuggle", .QuantityToComplete = 30},
                                          {.Name = "Daily_PerformHead", .QuantityToComplete = 5}};
    const int open = Constants::DailyGoalsLevel();
    // The screen is not closed between the two levels, so the second Show also proves that the
    // note gives way to the rows.
    for (const int level : {open - 1, open}) {
        SCOPED_TRACE(level);
        GameSettings::user->SetLevel(level);
        SeasonController::Show({});
        Settle();
        const Node& screen = FindComponent<SeasonController>()->node();
        const Node* const note = screen.FindDescendant("GoalsLocked");
        const std::size_t rows = screen.GetAllInChildren<TaskDataUI>().size();
        if (level < open) {
            ASSERT_NE(note, nullptr);
            const std::vector<Text*> texts = note->GetAllInChildren<Text>();
            const std::string said = Format("Daily goals open at level {}.", open);
            EXPECT_TRUE(std::ranges::any_of(texts, [&](const Text* text) { return text->GetText() == said; }));
            EXPECT_EQ(rows, 0U);
        } else {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(rows, 2U);
        }
    }
}

// The screen covers the status bar, so nothing stands in its place; and on a tablet, wider than the phone that the
// screen was laid out on, the season's bar and each goal's run on across their panels.
TEST_F(Seasons, OnATabletTheScreenBeginsAtTheTopAndItsBarsReachAcross) {
    const ShapedScreen tablet{testing_support::Tablet};
    DailyChallengeController::taskList = {{.Name = "Daily_PerformJuggle", .QuantityToComplete = 30}};
    GameSettings::user->SetLevel(Constants::DailyGoalsLevel());
    SeasonController::Show({});
    Settle();
    const Node& screen = FindComponent<SeasonController>()->node();
    const Bounds2 header = screen.FindDescendant("Header")->WorldBounds();
    // Any gap shorter than the header itself passes, so a small margin is allowed but not a status
    // bar's worth of bare space.
    EXPECT_LT(screen.WorldBounds().max.y - header.max.y, header.Size().y) << "an empty band above the header";
    // Each bar is paired with the panel that holds it. On a panel 1000 wide, the bar must end less
    // than 150 from the right edge.
    for (const auto& [bar, panel] : {std::pair{"SeasonProgress", "Track"}, {"Progress", "TaskRow"}}) {
        const Bounds2 room = screen.FindDescendant(panel)->WorldBounds();
        const float gap = room.max.x - screen.FindDescendant(bar)->WorldBounds().max.x;
        EXPECT_LT(gap, room.Size().x * 0.15f) << bar << " stops short of the end of " << panel;
    }
}

// A taller screen gives the room that the day's goals leave to the track, whose prizes are drawn larger, whole, inside
// it, then to the goals' rows, and what is left of it above and below the goals, no more than the drawn shape leaves
// there, so that no tall band stays empty below the goals nor between them and the track, where on the tallest phone
// a seventh of its height stood bare between them, and later a tenth above the goals and a tenth below.
TEST_F(Seasons, OnEveryShapeTheTrackTakesTheRoomThatTheGoalsLeave) {
    // Four goals are the most that a day's draw takes, so the list is at its fullest here.
    DailyChallengeController::taskList = {{.Name = "Daily_PerformJuggle", .QuantityToComplete = 30},
                                          {.Name = "Daily_PerformKnee", .QuantityToComplete = 10},
                                          {.Name = "Daily_PerformFoot", .QuantityToComplete = 10},
                                          {.Name = "Daily_PerfectTaps", .QuantityToComplete = 20}};
    GameSettings::user->SetLevel(Constants::DailyGoalsLevel());
    for (const Shape& shaped : testing_support::ShapesToTheTallest) {
        const ShapedScreen screenShape{shaped};
        SeasonController::Show({});
        Settle();
        driver.Wait(1);
        const Node& screen = FindComponent<SeasonController>()->node();
        const std::string_view shape = shaped.name;
        // Starts at the screen's top and is lowered by each row found. Were no row found, it would
        // stay there and the check below would fail instead of passing on nothing.
        float lowest = screen.WorldBounds().max.y;
        const Node& goals = *screen.FindDescendant("GoalList");
        // Only rows inside GoalList count, so that a node of the same name elsewhere could not
        // lower the result.
        for (const Node* row :
             FindNodes([&](const Node& node) { return node.name == "TaskRow" && node.IsInside(goals); }))
            lowest = std::min(lowest, row->WorldBounds().min.y);
        const Bounds2 page = screen.FindDescendant("Page")->WorldBounds();
        const float below = (lowest - page.min.y) / page.Size().y;
        EXPECT_LT(below, 0.06f) << shape << ": an empty band below the goals";
        const Bounds2 track = screen.FindDescendant("Track")->WorldBounds();
        // Measured from the top of the goals' section to the foot of the track, as a share of the
        // page, so one limit suits all the shapes.
        const float above = (track.min.y - screen.FindDescendant("Section")->WorldBounds().max.y) / page.Size().y;
        EXPECT_LT(above, 0.06f) << shape << ": an empty band between the track and the goals";
        // The two gaps above are measured between known nodes; this looks for the tallest bare
        // band wherever it stands on the screen.
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape;
        EXPECT_LT(band->share, 0.1f) << shape << ": from " << band->top << " to " << band->bottom;
        for (const SeasonPrizeBehaviour* tile : Tiles()) {
            const Bounds2 drawn = tile->node().WorldBounds();
            // The strip scrolls sideways, so tiles that run past the track's right edge are passed
            // over. The rest must fit in height.
            if (drawn.max.x > track.max.x) continue;
            EXPECT_TRUE(drawn.min.y >= track.min.y && drawn.max.y <= track.max.y)
                << shape << ": a prize cut by the track";
        }
        // Closed before the shape changes, so that the next opening is laid out anew.
        FindComponent<SeasonController>()->Close();
        Settle();
    }
}

// The track's strip of prizes rests on whole tiles on every shape, as it opens, once a drag has let it go between two
// tiles and at its end, and a bar along its foot says that it runs on until its end, where the tablet and the tall
// phones sliced a tile at its right edge.
TEST_F(Seasons, OnEveryShapeTheTrackRestsOnWholePrizes) {
    for (const Shape& shaped : testing_support::ShapesToTheTallest) {
        const ShapedScreen screenShape{shaped};
        SeasonController::Show({});
        Settle();
        driver.Wait(1);
        Node& strip = *FindComponent<SeasonController>()->node().FindDescendant("Prizes");
        ScrollView& view = *strip.Get<ScrollView>();
        // Run for each resting place of the strip; the bounds are read anew every time because
        // scrolling moves the tiles.
        const auto expectWhole = [&](const char* when) {
            const Bounds2 shown = strip.WorldBounds();
            int whole = 0;
            for (const SeasonPrizeBehaviour* tile : Tiles()) {
                const Bounds2 drawn = tile->node().WorldBounds();
                // A tile is cut when it lies across either edge by more than one unit. On a strip
                // from 0 to 600, a tile from 550 to 650 is cut, while one from 600 to 700 is
                // merely out of sight.
                const bool cut = (drawn.min.x < shown.min.x - 1 && drawn.max.x > shown.min.x + 1) ||
                                 (drawn.min.x < shown.max.x - 1 && drawn.max.x > shown.max.x + 1);
                EXPECT_FALSE(cut) << shaped.name << ", " << when << ": a prize cut by the strip's edge";
                whole += drawn.min.x >= shown.min.x - 1 && drawn.max.x <= shown.max.x + 1 ? 1 : 0;
            }
            // Without this, a strip that showed no tile at all would count as uncut.
            EXPECT_GE(whole, 3) << shaped.name << ", " << when;
        };
        const auto marksMore = [&] {
            // The layout is brought up to date first, so that the sign is judged for the strip's
            // present position. A missing bar and a hidden one both mean that no sign is shown.
            Layout::ArrangeNow(strip);
            const Node* const bar = strip.FindChild("MoreBeside");
            return bar && bar->IsActiveInHierarchy();
        };
        // The strip has to hold more than it shows, or there would be nothing to scroll and no
        // sign to expect.
        ASSERT_GT(Tiles().size(), 5u);
        expectWhole("as it opens");
        EXPECT_TRUE(marksMore()) << shaped.name << ": nothing shows that the strip runs on";
        // An offset chosen to stop between tiles; the wait gives the strip time to come to rest on
        // whole ones.
        view.ScrollBy({130, 0});
        driver.Wait(1);
        expectWhole("let go between two tiles");
        // The position is a fraction of the scrolling range, so 1 is the far end.
        view.SetHorizontalPosition(1);
        driver.Wait(1);
        expectWhole("at its end");
        EXPECT_FALSE(marksMore()) << shaped.name << ": the sign stays at the strip's end";
        FindComponent<SeasonController>()->Close();
        Settle();
    }
}

TEST_F(Seasons, WithoutMonetizationGemPrizesAreNeitherShownNorClaimed) {
    // Set before the prize check, which both opens the screen and claims.
    AppEventsController::Settings().DisableMonetization = true;
    const SeasonModel season = OpenSeason();
    // The rest of the test depends on the third prize being gems, so other content stops it here.
    ASSERT_EQ(season.Prizes[2].Reward, protocol::RewardsTypes::Gem);
    // Enough for the first three prizes, the gems among them.
    const int points = 3 * Terms()["pointsPerPrize"].AsInt();
    EarnPoints(points);
    CheckPrizes();

    // The season has two gem prizes, and neither gets a tile.
    EXPECT_EQ(Tiles().size(), season.Prizes.size() - 2);
    EXPECT_EQ(FindComponent<SeasonController>()->m_points->GetText(), std::to_string(points));
    // With the gems left out, the third tile is the season's fourth prize. The points cover the
    // first three prizes only, so it has none; counting over the shown tiles would wrongly fill
    // it.
    EXPECT_EQ(CheckCount(*Tiles()[2]), 0) << "the card after the gems keeps its place on the track";
    const Json owed = Call("GetPlayerSeason")["PlayerPrizes"][0]["Prizes"];
    // The gem prize, with Id 2, must stay unpaid in the service's record while the others there
    // are paid.
    for (const Json& prize : owed.Items()) EXPECT_EQ(prize["IsRewarded"].AsBool(), prize["Id"] != 2) << prize.Dump();
}

TEST_F(Seasons, OnlyALaterSecondOpensTheScreen) {
    // The reply is 750 milliseconds after the stored time but within the same second, so it must
    // not count as new.
    spy.Answer(FunctionPath("GetPlayerSeason"),
               R"({"result": {"PlayerPrizes": [], "LastUpdate": "2027-03-10T12:00:00.750Z"}})");
    Preferences::SetString(SeasonManager::LastUpdateKey, "2027-03-10T12:00:00");
    SeasonManager::HandleVerifyPrize({});
    Settle();
    EXPECT_FALSE(Scenes::IsPresent(SeasonController::SceneName));

    spy.Answer(FunctionPath("GetPlayerSeason"),
               R"({"result": {"PlayerPrizes": [], "LastUpdate": "2027-03-10T12:00:01Z"}})");
    SeasonManager::HandleVerifyPrize({});
    Settle();
    EXPECT_TRUE(Scenes::IsPresent(SeasonController::SceneName));
    // The time is stored in whole seconds and without the zone's letter, the form that the next
    // comparison reads.
    EXPECT_EQ(Preferences::GetString(SeasonManager::LastUpdateKey), "2027-03-10T12:00:01");
}

TEST_F(Seasons, ASeasonIsAnnouncedOnceWhicheverOfTheOpenOnesWasSeen) {
    const SeasonModel season = OpenSeason();
    // A copy that differs by its id alone, so nothing but the id can decide which season was seen.
    SeasonModel other = season;
    other._id.oid = "earlier";
    spy.Answer(FunctionPath("GetOpenSeasons"), Json::Object({{"result", ToJson(std::vector{season, other})}}).Dump());
    // The season already seen is the second in the reply; looking at the first alone would
    // announce again.
    Preferences::SetString(SeasonManager::AnnouncedKey, "earlier");
    SeasonManager::HandleVerifyNewSeason({});
    Settle();
    EXPECT_FALSE(Scenes::IsPresent(FeatureInterstitialController::SCENE_NAME));

    Preferences::SetString(SeasonManager::AnnouncedKey, "long ago");
    SeasonManager::HandleVerifyNewSeason({});
    Settle();
    EXPECT_TRUE(Scenes::IsPresent(FeatureInterstitialController::SCENE_NAME));
    // When neither was seen, the first season of the reply is the one remembered.
    EXPECT_EQ(Preferences::GetString(SeasonManager::AnnouncedKey), season._id.oid);
}

/// How strongly a node shows, through the fades of every group above it.
float ShownAlpha(const Node& node) {
    // The fades multiply: a group at 0.5 inside one at 0.8 shows at 0.4. Nodes without a group
    // change nothing.
    float alpha = 1;
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Group* group = at->Get<Group>()) alpha *= group->alpha;
    }
    return alpha;
}

// The announcement's backdrop is as purple as the menu under it: words that faded in with it would stand out over
// the menu before the backdrop hid it.
TEST_F(Seasons, AnAnnouncementsBackdropCoversTheMenuBeforeItsWordsShow) {
    FeatureInterstitialController::Show("Season 31", "Kings of the rooftops", "Finish daily goals", "Season/Rooftops");
    // Frames are stepped one by one, without Settle, because the check concerns the fade itself
    // and not its end.
    for (int frame = 0; frame < 60; ++frame) {
        testing_support::StepFrames();
        const auto* overlay = FindComponent<FeatureInterstitialController>();
        // The overlay may not be there in the first frames. The check after the loop makes sure
        // that it did appear, as otherwise nothing would have been compared.
        if (!overlay) continue;
        const float backdrop = ShownAlpha(*overlay->node().FindChild("Backdrop"));
        for (const Text* text : overlay->node().GetAllInChildren<Text>()) {
            // The square keeps the words well behind the backdrop: at 0.5 they may show at 0.25 at
            // most, and they may reach 1 only when it does.
            EXPECT_LE(ShownAlpha(text->node()), backdrop * backdrop)
                << '"' << text->GetText() << "\" at frame " << frame;
        }
    }
    EXPECT_TRUE(FindComponent<FeatureInterstitialController>());
}

// A season's notice, and a new mode's, shares what a tall phone adds between its title, its picture, its words and
// GOT IT, where the picture stood over a band of the backdrop as tall as a sixth of a 9:21 phone.
TEST_F(Seasons, OnEveryShapeAnAnnouncementFillsItsRoom) {
    for (const Shape& shape : testing_support::ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        FeatureInterstitialController::Show("Season 31", "Kings of the rooftops", "Finish daily goals",
                                            "Season/Rooftops");
        Settle();
        driver.Wait(1);
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.15f) << shape.name << ": from " << band->top << " to " << band->bottom;
        // Hidden again so that the next shape gets an announcement of its own.
        FeatureInterstitialController::Hide();
        Settle();
    }
}

TEST_F(Seasons, APointRunsEveryCheckBeforeItsOwnCallback) {
    std::vector<std::string> calls;
    const testing_support::TestOwner listening;
    // Both callbacks belong to one owner, and the second must be added beside the first and not
    // replace it.
    SeasonManager::VerifyCallback.Add(&listening, [&] { calls.push_back("first"); });
    SeasonManager::VerifyCallback.Add(&listening, [&] { calls.push_back("second"); });
    // Two points are asked for before either reply is awaited. The first reply must carry a record
    // of exactly one point; the second has an empty callback, so it leaves only the two checks in
    // the list.
    SeasonManager::AddSeasonPrize([&](const AddSeasonPrizeResultRequest& reply) {
        calls.push_back(reply.PlayerPrizes && reply.PlayerPrizes->PlayerPrizes.at(0).Points == 1 ? "reply"
                                                                                                 : "wrong reply");
    });
    SeasonManager::AddSeasonPrize({});
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "reply", "first", "second"}));
    // The flag is still raised after both replies, as nothing in this test has run the prize
    // check.
    EXPECT_TRUE(SeasonManager::NeedToVerify);
}

TEST_F(Seasons, WhatIsNotPaidStaysDueAndNothingIsPaidTwice) {
    const SeasonModel season = OpenSeason();
    const int coins = ServerBalance("SC");
    ClaimSeasonPrizeRequest first{season._id.oid, season.Prizes[0].Id};
    std::vector<SeasonRequestStatus> answers;
    const auto collect = [&](const ClaimSeasonPrizeResult<int>& reply) { answers.push_back(reply.Status); };
    // Claimed before any point is earned, so the service answers with an error.
    SeasonManager::ClaimSeasonPrize<int>(first, collect);
    Settle();

    EarnPoints(Terms()["pointsPerPrize"].AsInt());
    // The prize is now won, but its claim fails; it must stay due and the balance unchanged.
    spy.Refuse(FunctionPath("ClaimSeasonPrize"));
    CheckPrizes();
    EXPECT_EQ(ServerBalance("SC"), coins) << "a claim that met no service";

    spy.Restore(FunctionPath("ClaimSeasonPrize"));
    // The check passes over a record that is no later than the last one it saw, so another point
    // is earned before it runs again.
    EarnPoints(1);
    CheckPrizes();
    EXPECT_EQ(ServerBalance("SC"), coins + season.Prizes[0].Amount);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));

    // The same claim once more, now that the prize is paid: it has to end in an error and leave
    // the balance as it is.
    SeasonManager::ClaimSeasonPrize<int>(first, collect);
    Settle();
    EXPECT_EQ(answers, (std::vector{SeasonRequestStatus::Error, SeasonRequestStatus::Error}));
    EXPECT_EQ(ServerBalance("SC"), coins + season.Prizes[0].Amount);
}

TEST_F(Seasons, ClosingTheScreenAtOnceStillClaims) {
    const SeasonModel season = OpenSeason();
    const int coins = ServerBalance("SC");
    EarnPoints(Terms()["pointsPerPrize"].AsInt());
    // The delay holds the reply back long enough for the screen to be closed while the request is
    // still open.
    spy.Delay(FunctionPath("GetOpenSeasons"), 2);
    SeasonManager::HandleVerifyPrize({});
    // Waits until the request has been sent, as Settle would also wait for its reply and lose the
    // moment under test.
    driver.Until("the season's request", [this] { return !spy.Sent(FunctionPath("GetOpenSeasons")).empty(); });
    SeasonController::Hide();
    Settle();
    // The claim must not depend on the screen, which was gone before the season's prizes arrived.
    EXPECT_EQ(ServerBalance("SC"), coins + season.Prizes[0].Amount);
}

} // namespace
} // namespace QovGameLogic
