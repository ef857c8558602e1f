#include "base/crypto.h"
#include "driver/command.h"
#include "driver/empty_bands.h"
#include "driver/screen_reader.h"
#include "engine/core/screen_shape.h"
#include "engine/paint/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/backend/backend_controller.h"
#include "game/backend/client/service_client.h"
#include "game/backend/player/player_sync.h"
#include "game/competitions/games_service/achievements_screen.h"
#include "game/competitions/games_service/leaderboards_screen.h"
#include "game/competitions/games_service/social_manager.h"
#include "game/competitions/inbox/app_activities.h"
#include "game/competitions/rankings/app_ranking.h"
#include "game/competitions/rankings/ranking_item.h"
#include "game/competitions/rankings/ranking_screen.h"
#include "game/competitions/social/social_network_controller.h"
#include "game/competitions/social/social_network_manager.h"
#include "game/competitions/ticket_tournaments/tournament_manager.h"
#include "game/competitions/ticket_tournaments/tournament_ui_entries.h"
#include "game/competitions/ticket_tournaments/tournament_ui_manager.h"
#include "game/competitions/tournaments/cup_card_growth.h"
#include "game/competitions/tournaments/tournament_controller.h"
#include "game/competitions/tournaments/tournament_ranking.h"
#include "game/competitions/tournaments/tournament_ranking_controller.h"
#include "game/competitions/tournaments/tournament_ui.h"
#include "game/competitions/weekly_event/live_ops_controller.h"
#include "game/competitions/widgets/action_row_layout.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/data/game_settings.h"
#include "game/kit/taller_room.h"
#include "game/kit/views/bar_view.h"
#include "game/kit/views/card_view.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_configs.h"
#include "game/match/game_manager.h"
#include "game/match/rules/scoring.h"
#include "game/tricks/data/trick_data.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/device.h"
#include "platform/games_service/games_service.h"
#include "platform/preferences.h"
#include "service/data/game_data.h"
#include "service/rules/rival_runs.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {

namespace {

using protocol::FunctionPath;
using testing_support::NotchedPhone;
using testing_support::Phone;
using testing_support::Shape;
using testing_support::ShapedScreen;
using testing_support::Shapes;
using testing_support::ShapesToTheTallest;
using testing_support::Tablet;
using testing_support::TallestPhone;
namespace Route = protocol::Route;

class CompetitionScreens : public GameTest {
protected:
    void SetUp() override {
        Start();
        platform::Preferences::SetInt(Tournament::TournamentController::UnlockKey, 1);
    }

    void Run(std::initializer_list<const char*> lines) {
        for (const char* line : lines) driver.Run(line);
    }

    void CloseAlert() {
        driver.Until("an alert", AlertBox::ModalAlertIsOpen);
        driver.Tap("OK");
        Settle();
    }

    /// What one match of a live tournament's tricks scores at best, all Perfect, as the service bounds it.
    static int BestOf(const Json& tournament) {
        std::vector<protocol::MovementWorth> run;
        const auto tricks = FromJson<std::vector<int>>(tournament["trick_to_play"]);
        for (const TrickPtr& trick : TrickData::LoadOnDemandTrickList(tricks)) {
            for (const MovementPtr& movement : trick->movementList) {
                const bool isStall = movement->type == MovementType::Stall;
                run.push_back({PointsAtLevel(*movement, tournament["tricks_level"].AsInt()),
                               isStall ? movement->steps : 1, isStall});
            }
        }
        return protocol::HighestScore(run, GameConfigs{});
    }

    /// Wins a ticket tournament behind the game's back, with the best that the starter deck can score. Returns the
    /// player's entry.
    static std::string WinTicketTournament() {
        constexpr int StarterDecksBest = 2000;
        const Json entry = Call("TournamentSubscription", Json::Object({{"tournament_id", "sprint"}}));
        Call("AddPlayerTournamentScore",
             Json::Object({{"score", StarterDecksBest}, {"player_tournament_id", entry["_id"]["$oid"]}}));
        GameSettings::coins = ServerBalance("SC");
        WallClock::Advance(TimeSpan::FromHours(24));
        return entry["_id"]["$oid"].Text();
    }

    /// The tallest band of the room that none of the parts cover, as a share of the room's height.
    static float LargestEmptyBand(const Bounds2& room, const std::vector<const Node*>& parts) {
        std::vector<driving::EmptyBands::Span> spans;
        for (const Node* part : parts) spans.push_back({part->WorldBounds().max.y, part->WorldBounds().min.y});
        return driving::EmptyBands::TallestIn(room, std::move(spans)).share;
    }

    static std::vector<const Node*> Named(std::string_view name) {
        const std::vector<Node*> found = FindNodes([&](const Node& node) { return node.name == name; });
        return {found.begin(), found.end()};
    }

    void AnswerBoardWith(std::vector<LeaderboardEntry> entries) {
        spy.Answer(Route::Leaderboard, ToJson(protocol::LeaderboardResult{std::move(entries)}).Dump());
    }

    ServiceSpy spy;
};

TEST_F(CompetitionScreens, ABoardScrollsToThePlayerAndLoadsOnce) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position});
    entries[4].BackendId = BackendController::BackendId;
    AnswerBoardWith(entries);
    AppRanking::Show(AppRanking::RankingStyle::Full);
    Run({"until text Your place", "tap TrophiesTab", "tap ScoreTab", "wait 1"});

    const AppRanking& ranking = *FindComponent<AppRanking>();
    const Node& content = *ranking.boards[0].scroll->content;
    EXPECT_EQ(ranking.m_yourPlaceText->GetText(), "5");
    // The player's row, the fifth, stands at the top, however far apart the rows stand.
    const std::vector<Node*>& rows = content.Children();
    EXPECT_NEAR(content.WorldBounds().max.y - content.Parent()->WorldBounds().max.y,
                rows[0]->WorldBounds().max.y - rows[4]->WorldBounds().max.y, 1);
    EXPECT_EQ(spy.Sent(Route::Leaderboard).size(), 1u);
}

TEST_F(CompetitionScreens, APlayerBelowTheRowsShownComesLastWithItsPlace) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    // The function takes its argument as a text of JSON.
    Call("UpdateStatistic", Json(R"({"ResultType": 1, "Precision": 0.5, "Score": 300})"));
    AppRanking::Show(AppRanking::RankingStyle::Full);
    Run({"until text Your place", "wait 1"});

    const AppRanking& ranking = *FindComponent<AppRanking>();
    const Node& content = *ranking.boards[0].scroll->content;
    ASSERT_EQ(content.Children().size(), 41u);
    const auto* own = content.Children().back()->Get<RankingItem>();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->IsPlayer);
    EXPECT_EQ(ranking.m_yourPlaceText->GetText(), own->node().FindDescendant("Position")->Get<Text>()->GetText());
    EXPECT_EQ(spy.Sent(Route::OwnPlace).at(0)["statistic"].Text(), "TotalScore");
    // It opens on the first place, the player's far below the rows shown; at the foot, the player's row lies clear of
    // the note of the place over it.
    ScrollView& list = *ranking.boards[0].scroll;
    EXPECT_NEAR(content.WorldBounds().max.y, content.Parent()->WorldBounds().max.y, 1);
    list.SetVerticalPosition(0);
    driver.Step();
    const Bounds2 row = content.Children().back()->WorldBounds();
    EXPECT_GT(row.min.y, FindNode("YourPlace")->WorldBounds().max.y - 1);
}

// A new player, who has no score, no win and no champions' total yet, comes last on every board, lit, in the place
// under all who have one, and each board opens on its first place; where a board without a value of the player's
// ended at row 40 with no row of the player's and no note of its place.
TEST_F(CompetitionScreens, APlayerWithNothingOnABoardYetComesLastOnEveryBoard) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    AppRanking::Show(AppRanking::RankingStyle::Full);
    Run({"until text Your place"});
    for (const char* tab : {"ScoreTab", "VictoriesTab", "ChampionsTab"}) {
        SCOPED_TRACE(tab);
        Run({Format("tap {}", tab).c_str(), "until text Your place", "wait 1"});
        const AppRanking& ranking = *FindComponent<AppRanking>();
        const AppRanking::Board& board = *std::ranges::find_if(
            ranking.boards, [](const AppRanking::Board& shown) { return shown.panel->IsActiveInHierarchy(); });
        const Node& content = *board.scroll->content;
        ASSERT_EQ(content.Children().size(), 41u);
        const auto& own = *content.Children().back()->Get<RankingItem>();
        EXPECT_TRUE(own.IsPlayer);
        EXPECT_GT(own.Position, 40);
        EXPECT_EQ(own.node().FindDescendant("Score")->Get<Text>()->GetText(), "0");
        EXPECT_EQ(ranking.m_yourPlaceText->GetText(), LocalizedDigits(own.Position));
        EXPECT_NEAR(content.WorldBounds().max.y, content.Parent()->WorldBounds().max.y, 1) << "not on the first place";
    }
}

// The place right after the rows shown is below them too: the board opens on its first place, where it scrolled down to
// the player's row, which follows the rows as the one of that place.
TEST_F(CompetitionScreens, APlayerRightAfterTheRowsShownOpensTheBoardOnItsFirstPlace) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    const LeaderboardEntry own{.BackendId = BackendController::BackendId, .Position = 40, .StatValue = 800};
    spy.Answer(Route::OwnPlace, ToJson(protocol::LeaderboardResult{{own}}).Dump());
    AppRanking::Show(AppRanking::RankingStyle::Full);
    Run({"until text Your place", "wait 1"});

    const AppRanking& ranking = *FindComponent<AppRanking>();
    EXPECT_EQ(ranking.m_yourPlaceText->GetText(), "41");
    const Node& content = *ranking.boards[0].scroll->content;
    ASSERT_EQ(content.Children().size(), 41u);
    EXPECT_NEAR(content.WorldBounds().max.y, content.Parent()->WorldBounds().max.y, 1);
}

// While a board's rows are on their way a spinner turns in its empty panel, and goes when they come; when the request
// fails the board says that there is no connection; where the board stood as an empty strip with no sign that it
// loads, nor that it had failed, until the link's alert.
TEST_F(CompetitionScreens, ABoardShowsThatItLoadsUntilItsRowsComeAndWhenTheyCannot) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 10; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    spy.Delay(Route::Leaderboard, 3);
    AppRanking::Show(AppRanking::RankingStyle::Full);
    Run({"wait 1"});
    const AppRanking& ranking = *FindComponent<AppRanking>();
    const AppRanking::Board& score = ranking.boards[0];
    EXPECT_TRUE(score.loading && score.loading->IsActiveInHierarchy()) << "nothing shows that the board loads";
    EXPECT_TRUE(score.scroll->content->Children().empty());
    Run({"wait 3"});
    EXPECT_FALSE(score.loading->IsActiveInHierarchy()) << "the spinner stays over the rows";
    EXPECT_FALSE(score.scroll->content->Children().empty());

    spy.Refuse(Route::Leaderboard);
    Run({"tap VictoriesTab", "wait 1"});
    EXPECT_FALSE(ranking.boards[1].loading->IsActiveInHierarchy()) << "the spinner stays on after the failure";
    EXPECT_TRUE(ranking.boards[1].failed && ranking.boards[1].failed->IsActiveInHierarchy())
        << "the empty board does not say that it failed";
    EXPECT_FALSE(score.failed->IsActiveInHierarchy());
}

// A player whom the service gives no place on a board has no note of it over the board's foot, so the board ends under
// its last whole row as another list does and runs down as far as the look's margin above the menu's bar, where it kept
// an empty strip for the note inside its foot and the note's room below it, a ninth of a notched phone's height bare;
// its rows stand apart down to that margin on every shape, where a tablet's and a small phone's left a band of nearly a
// row.
TEST_F(CompetitionScreens, ABoardWithNoPlaceOfThePlayersEndsUnderItsLastRow) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    spy.Answer(Route::OwnPlace, ToJson(protocol::LeaderboardResult{}).Dump());
    // Over the menu, whose bar it stands above, as a player opens it.
    Open("MainMenu", LoadMode::Single);
    Run({"settle"});
    for (const Shape& shape : ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        AppRanking::Show(AppRanking::RankingStyle::Full);
        Run({"until target TableRow", "wait 1"});
        const AppRanking& ranking = *FindComponent<AppRanking>();
        ASSERT_FALSE(ranking.m_yourPlaceText->node().IsActiveInHierarchy()) << shape.name;
        const Node& view = ranking.boards[0].scroll->node();
        float foot = view.WorldBounds().max.y;
        for (const Node* row : view.Get<ScrollView>()->content->Children())
            if (row->WorldBounds().min.y >= view.WorldBounds().min.y) foot = std::min(foot, row->WorldBounds().min.y);
        const float below = foot - view.Parent()->WorldBounds().min.y;
        EXPECT_LT(below, 2 * kit::Gap) << shape.name << ": an empty strip at the board's foot";
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.05f) << shape.name << ": from " << band->top << " to " << band->bottom;
        AppRanking::Close();
        Settle();
    }
}

// The games service's boards, opened from the settings, end as the ranks do: a player below the forty rows shown comes
// last, in the place that the service gives, where the list stopped at row 40 with nothing of the player's own.
TEST_F(CompetitionScreens, TheGamesServicesBoardEndsWithThePlayersOwnPlaceBelowTheRowsShown) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position)
        entries.push_back({.DisplayName = "Bot", .Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    Call("UpdateStatistic", Json(R"({"ResultType": 1, "Precision": 0.5, "Score": 300})"));
    const auto own = FromJson<protocol::LeaderboardResult>(
        ServiceClient::Exchange(Route::OwnPlace, Json::Object({{"statistic", "TotalScore"}})));
    ASSERT_EQ(own.Leaderboard.size(), 1u);
    ASSERT_GT(own.Leaderboard.front().Position, 40) << "the player stands below the rows shown";
    SocialManager::Authenticate(nullptr);
    Settle();
    SocialManager::ShowLeaderBoard();
    Run({"until scene Leaderboards", "wait 1"});

    const std::vector<Node*> rows = FindComponent<LeaderboardsScreen>()->rows->Children();
    ASSERT_EQ(rows.size(), 41u);
    std::vector<std::string> last;
    for (const Text* text : rows.back()->GetAllInChildren<Text>()) last.push_back(text->GetText());
    EXPECT_THAT(last, testing::ElementsAre(LocalizedDigits(own.Leaderboard.front().Position + 1),
                                           GameSettings::user->name, LocalizedDigits(300)));
    EXPECT_EQ(spy.Sent(Route::OwnPlace).at(0)["statistic"].Text(), "TotalScore");
}

// Before the player connects a game profile, its boards and its achievements pitch the connection on every shape,
// a picture in a glow over a title and a sentence that take the room under the header, where a small picture and a
// sentence stood in its upper half over a band of nearly half the screen, and then in its middle over bands of an
// eighth of it.
TEST_F(CompetitionScreens, OnEveryShapeTheGamesServicesScreensPitchTheConnection) {
    struct Screen {
        const char* scene;
        std::function<void()> open;
    };
    const Screen screens[] = {{"Leaderboards", [] { SocialManager::ShowLeaderBoard(); }},
                              {"Achievements", AchievementsScreen::Show}};
    ASSERT_FALSE(platform::GamesService::IsAuthenticated());
    for (const Screen& screen : screens) {
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen shaped{shape};
            const std::string where = std::string{shape.name} + ", " + screen.scene;
            screen.open();
            driver.Run(std::string("until scene ") + screen.scene);
            driver.Run("wait 1");
            EXPECT_TRUE(FindNode("EmptyNote")) << where << ": no pitch";
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << where;
            EXPECT_LT(band->share, 0.07f) << where << ": from " << band->top << " to " << band->bottom;
            Scenes::Unload(screen.scene);
            Settle();
        }
    }
}

// An achievement's description runs as wide as its row leaves it, up to a gap left of the progress, on every shape,
// where a tablet kept it to half the row and broke a line for a word or two.
TEST_F(CompetitionScreens, OnEveryShapeAnAchievementsWordsRunUpToItsProgress) {
    SocialManager::Authenticate(nullptr);
    Settle();
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const Shape& shape : Shapes) {
            const ShapedScreen shaped{shape};
            const std::string where = std::string{shape.name} + ", " + language;
            AchievementsScreen::Show();
            Run({"wait 2"});
            const std::vector<Node*> descriptions =
                FindNodes([](const Node& node) { return node.name == "Description" && node.IsActiveInHierarchy(); });
            const std::vector<Node*> bars = FindNodes(
                [](const Node& node) { return node.Get<kit::BarView>() && node.Parent()->FindChild("Description"); });
            ASSERT_GT(descriptions.size(), 10u) << where;
            ASSERT_FALSE(bars.empty()) << where << ": no achievement shows its progress";
            const Node& row = *descriptions.front()->Parent();
            const float points = row.WorldBounds().Size().x / row.Size().x;
            const float progress = bars.front()->WorldBounds().min.x;
            for (const Node* description : descriptions) {
                const Text& text = *description->Get<Text>();
                EXPECT_NEAR(description->WorldBounds().max.x, progress - kit::Gap * points, 1)
                    << where << ": " << text.GetText();
            }
            Scenes::Unload(AchievementsScreen::SceneName);
            Run({"wait 1"});
        }
    }
    LocalizationManager::ChangeLanguage("en");
}

TEST_F(CompetitionScreens, BestRunsEndWithThePlayersOwnRunWhenItIsBelowTheRowsShown) {
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    AnswerBoardWith(entries);
    BackendController::UpdateStatistic({"All-Time Distance", 358});
    Run({"wait 1"});
    RankingScreen::Show();
    Run({"until target TableRow", "wait 1"});

    const Node& content = *FindComponent<RankingScreen>()->allScrollView;
    ASSERT_EQ(content.Children().size(), 41u);
    const Node& own = *content.Children().back();
    EXPECT_EQ(own.FindDescendant("Score")->Get<Text>()->GetText(), "358");
    // The service's own place for it, among the bots' runs too.
    EXPECT_THAT(own.FindDescendant("Position")->Get<Text>()->GetText(), testing::MatchesRegex("[0-9]+(st|nd|rd|th)"));
    EXPECT_EQ(spy.Sent(Route::OwnPlace).at(0)["statistic"].Text(), "All-Time Distance");
}

TEST_F(CompetitionScreens, ALongNameIsCutWhereItWouldShrinkPastReading) {
    const std::string longest(25, 'W');
    AnswerBoardWith({{.DisplayName = longest}, {.DisplayName = "Ana", .Position = 1}});
    const std::pair<const char*, std::function<void()>> boards[] = {
        {"Ranks", [] { AppRanking::Show(0); }},
        {"Best runs", [] { RankingScreen::Show(); }},
    };
    for (const auto& [board, show] : boards) {
        SCOPED_TRACE(board);
        show();
        Run({"until target TableRow", "wait 1"});
        const std::vector<Node*> names = FindNodes([](const Node& node) { return node.name == "Name"; });
        ASSERT_GE(names.size(), 2u);
        Text& cut = *names[0]->Get<Text>();
        EXPECT_THAT(cut.GetText(), testing::MatchesRegex("W+\u2026"));
        EXPECT_GE(cut.Fitted().size, 30);
        EXPECT_EQ(names[1]->Get<Text>()->GetText(), "Ana");
        Run({"back", "wait 1"});
    }
}

TEST_F(CompetitionScreens, ANameIsCutAgainWhenItsRowsLayoutGivesItMoreRoom) {
    const std::string wide(19, 'W');
    spy.Answer(FunctionPath("GetUnreadChallenges"),
               R"({"result": [{"status": 9, "friend": false, "challenger": {"name": "Me"}, "challenged": {"name": ")" +
                   wide + R"("}}]})");
    Open("MainMenu", LoadMode::Single);
    Run({"settle"});
    for (const Shape& shape : {Phone, testing_support::TallestPhone}) {
        SCOPED_TRACE(shape.name);
        const ShapedScreen shaped{shape};
        Open("MainMenu", LoadMode::Single);
        AppActivities::Show();
        Run({"until target FriendsButton", "wait 1"});
        Text& name = *Named("ChallengeRow").at(0)->FindDescendant("Name")->Get<Text>();
        const float room = name.node().Size().x - 2 * name.padding.x;
        TextStyle smallest = name.style;
        smallest.size = 30;
        const bool fitsWhole = MeasureText(wide, smallest).x <= room;
        EXPECT_EQ(name.GetText() == wide, fitsWhole) << name.GetText() << " in " << room;
        EXPECT_GE(name.Fitted().size, 30);
        AppActivities::Close();
        Settle();
    }
}

TEST_F(CompetitionScreens, OneStyleOffersOneTabForOneOpening) {
    AppRanking::Show(AppRanking::RankingStyle::Champion);
    Run({"until target TableRow", "expect no target ScoreTab", "back", "until gone RankingScreen"});
    EXPECT_EQ(spy.Sent(Route::Leaderboard).at(0)["statistic"].Text(), "champions");
    AppRanking::Show(0);
    Run({"until target ScoreTab"});
}

TEST_F(CompetitionScreens, HostileNamesAndPicturesDoNoHarm) {
    const Files::Path secret = folder.Root() / "secret.png";
    Files::Replace(secret, Texture::Solid(Color::White())->EncodePng());
    const std::string outside = "../../../../../../../.." + secret.string();
    std::vector<LeaderboardEntry> entries;
    for (const std::string& text : {secret.string(), "file://" + secret.string(), outside,
                                    std::string("{0}{1 %s\n\xff"), std::string(5000, 'W')}) {
        entries.push_back({.DisplayName = text, .Profile = {.AvatarUrl = text, .Look = text}});
    }
    AnswerBoardWith(entries);
    AppRanking::Show(0);
    Run({"until target TableRow", "wait 1"});

    // The player's own row comes after them.
    const auto avatars = FindComponent<AppRanking>()->node().GetAllInChildren<kit::AvatarView>();
    ASSERT_EQ(avatars.size(), entries.size() + 1);
    for (std::size_t row = 0; row < entries.size(); ++row) EXPECT_EQ(avatars[row]->sprite, nullptr);
}

TEST_F(CompetitionScreens, AFailedListLeavesTheWayBackUsable) {
    // A refusal, and a reply that never comes.
    const std::function<void(const std::string&)> fail[] = {[&](const std::string& path) { spy.Refuse(path); },
                                                            [&](const std::string& path) { spy.Delay(path, 1000); }};
    for (const auto& failWith : fail) {
        failWith(FunctionPath("GetPlayerTournamentInstances"));
        Open("EventsScene", LoadMode::Single);
        CloseAlert();
        Run({"tap BackButton", "until scene MainMenu", "settle"});
        spy.Restore(FunctionPath("GetPlayerTournamentInstances"));

        for (const char* function : {"GetServerTime", "GetTournamentInstances"}) {
            failWith(FunctionPath(function));
            driver.Tap("ArenaButton");
            CloseAlert();
            Run({"tap ArenaBackButton", "until gone Tournament"});
            spy.Restore(FunctionPath(function));
        }
    }
}

// The arena's button opens it once; a script's `open` does no more, for two arenas one over the other are no screen
// that a player can reach, and their lists cover each other's buttons.
TEST_F(CompetitionScreens, AScriptOpensNoSecondArenaOverTheFirst) {
    Open("Tournament", LoadMode::Single);
    Run({"until target TrophiesButton"});
    EXPECT_THROW(driver.Run("open Tournament"), driving::Failure);
    driver.Wait(1);
    const std::vector<Scene*> loaded = Scenes::Loaded();
    EXPECT_EQ(std::ranges::count(loaded, std::string{"Tournament"}, &Scene::Name), 1);
}

TEST_F(CompetitionScreens, AnEmptyTrophyRoomShowsNoPlacesTrophy) {
    Open("Tournament", LoadMode::Single);
    Run({"until target TrophiesButton", "tap TrophiesButton", "until text No trophies yet"});
    const SpritePtr blank = Sprites::Load("Art/Trophies/Trophy_0");
    ASSERT_TRUE(blank);
    std::vector<SpritePtr> shown;
    for (const Image* picture : FindNode("NoTrophyRoom")->GetAllInChildren<Image>()) shown.push_back(picture->sprite);
    EXPECT_THAT(shown, testing::Contains(blank));
    for (const int place : {1, 2, 3})
        EXPECT_THAT(shown, testing::Not(testing::Contains(Sprites::Load("Art/Trophies/Trophy_" + ToText(place)))));
}

// An empty trophy room stands its trophy and its words in the room below its header, larger where there is room, the
// trophy under the header and the words at the room's foot, rather than leave the lower half of a tall screen empty, a
// fifth of the tallest bare above the trophy, or bands of over a tenth of every shape above and below the two.
TEST_F(CompetitionScreens, OnEveryShapeAnEmptyTrophyRoomFillsItsRoom) {
    for (const Shape& shape : ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        Open("Tournament", LoadMode::Single);
        Run({"until target TrophiesButton", "tap TrophiesButton", "until text No trophies yet", "wait 1"});
        const Node& page = *FindNode("NoTrophyRoom");
        const Node& header = *page.FindDescendant("Header");
        std::vector<const Node*> parts;
        for (const Node* part : FindNodes([&](const Node& node) {
                 return node.IsInside(page) && !node.IsInside(header) && (node.Get<Text>() || node.Get<Image>());
             }))
            parts.push_back(part);
        const Bounds2 room{page.WorldBounds().min, {page.WorldBounds().max.x, header.WorldBounds().min.y}};
        EXPECT_LT(LargestEmptyBand(room, parts), 0.3f) << shape.name;
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.1f) << shape.name << ": from " << band->top << " to " << band->bottom;
    }
}

// A trophy on show stands as large as its room allows up to about the screen's width, over its tournament's name and
// its banner, what they leave standing alike above, between and below them, with the arrows that step through the
// trophies beside the banner, clear of the trophy: the trophy kept a phone's size over a band of a seventh of the drawn
// shape and the tablet and a fifth of the tallest phone. The phones taller than the drawn shape but as wide bound the
// trophy by their width, and keep a band of a tenth or so.
TEST_F(CompetitionScreens, OnEveryShapeATrophyOnShowFillsItsRoom) {
    for (const Shape& shape : ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        Open("Tournament", LoadMode::Single);
        Run({"until target TrophiesButton"});
        TournamentUIManager& windows = *FindComponent<TournamentUIManager>();
        const std::vector<TournamentModel>& known = windows.client->data.tournaments;
        ASSERT_FALSE(known.empty()) << shape.name;
        windows.UpdateTrophies({{known.front()._id.oid, 1, 2}, {known.front()._id.oid, 2, 1}});
        windows.ShowTrophyRoomWindow();
        Run({"wait 1"});
        const Node& shown =
            *FindNodes([](const Node& node) { return node.name == "Trophy" && node.IsActiveInHierarchy(); }).at(0);
        std::vector<const Node*> parts;
        for (const Node* part : shown.Children()) parts.push_back(part);
        // From the header's foot to the screen's, in points.
        const Node& page = *FindNode("TrophyRoom");
        const Bounds2 room{page.WorldBounds().min,
                           {page.WorldBounds().max.x, page.FindDescendant("Header")->WorldBounds().min.y}};
        const float band = LargestEmptyBand(room, parts) * room.Size().y / ScreenShape::SafeHeight();
        const bool tallAndNarrow =
            ScreenShape::SafeHeight() / ScreenShape::Width() > ScreenHeight / ScreenWidth + 0.01f;
        EXPECT_LT(band, tallAndNarrow ? 0.12f : 0.07f) << shape.name;
        const Bounds2 trophy = shown.GetInChildren<Image>()->node().WorldBounds();
        for (const char* arrow : {"LastTrophyButton", "NextTrophyButton"}) {
            const Bounds2 button = FindNode(arrow)->WorldBounds();
            EXPECT_TRUE(button.max.y < trophy.min.y || button.min.x > trophy.max.x || button.max.x < trophy.min.x)
                << shape.name << ": " << arrow << " over the trophy";
        }
        Scenes::Unload("Tournament");
        Settle();
    }
}

// What a list's screen shows of the challenges' list: its titles, its rows, and its empty notes' pictures and words,
// whose panels would otherwise pass for what they stand round.
std::vector<const Node*> ChallengesShown() {
    std::vector<const Node*> parts;
    for (const Node* part : FindNodes([](const Node& node) {
             if (node.name == "Section" || node.name == "ChallengeRow") return true;
             const Node* const note = node.Parent();
             return note && note->name == "EmptyNote" && node.IsActiveInHierarchy() &&
                    (node.Get<Text>() || node.Get<Image>());
         }))
        parts.push_back(part);
    return parts;
}

/// A picture that a screen grows is drawn from one large enough to stay sharp: at most half as large again.
void ExpectSharp(const Node& picture, const Shape& shape, const std::string& where) {
    const float pixels = picture.WorldBounds().Size().x * static_cast<float>(shape.pixels.x) / ScreenShape::Width();
    const std::shared_ptr<Texture> source = picture.Get<Image>()->sprite->GetTexture();
    ASSERT_TRUE(source) << where;
    EXPECT_LE(pixels, static_cast<float>(source->Width()) * 1.5f) << where << ": a soft picture";
}

/// The room of a screen between its header and the button at its foot.
Bounds2 Between(const Node& screen, const Node& button) {
    const Bounds2 header = screen.FindDescendant("Header")->WorldBounds();
    return {{header.min.x, button.WorldBounds().max.y}, {header.max.x, header.min.y}};
}

/// Of the room's height, the band of nothing above the first part and the one below the last.
std::pair<float, float> Margins(const Bounds2& room, const std::vector<const Node*>& parts) {
    float top = room.min.y, bottom = room.max.y;
    for (const Node* part : parts) {
        top = std::max(top, part->WorldBounds().max.y);
        bottom = std::min(bottom, part->WorldBounds().min.y);
    }
    return {(room.max.y - top) / room.Size().y, (bottom - room.min.y) / room.Size().y};
}

/// The widest gap between two of those parts that follow each other down the screen, in points.
float WidestGap(std::vector<const Node*> parts) {
    std::ranges::sort(parts, std::greater{}, [](const Node* part) { return part->WorldBounds().max.y; });
    float widest = 0;
    for (std::size_t index = 1; index < parts.size(); ++index)
        widest = std::max(widest, parts[index - 1]->WorldBounds().min.y - parts[index]->WorldBounds().max.y);
    return widest;
}

// The challenges' list, with none, one or two listed, stands in the middle of the room above its button, its empty
// notes sharing what the rows leave, and its rows growing and its sections standing apart in what the notes leave: no
// band of nothing runs between the list and the button, nor a note's panel far taller than its picture and its words,
// where two rows stood over a third of a phone's height of nothing, and on the drawn shape and the tablet two slim rows
// stood apart between three bands of a fifth of it each. A note's grown picture stays sharp, where it was the font's
// emoji magnified twice. Two challenges stand no further apart on a tall phone than on the drawn shape.
TEST_F(CompetitionScreens, OnEveryShapeTheChallengesFillTheirRoom) {
    constexpr const char* Rival = R"({"status": 9, "friend": false, "challenger": {"name": "Me"},
                                      "challenged": {"name": "Dex"}})";
    constexpr const char* Friend = R"({"status": 1, "friend": true, "challenger": {"name": "Bia"},
                                       "challenged": {"name": "Me"}})";
    struct Case {
        std::string name, listed;
        std::size_t rows;
    };
    const Case cases[] = {{"none listed", "", 0},
                          {"a rival listed", Rival, 1},
                          {"a friend and a rival listed", std::string{Friend} + "," + Rival, 2}};
    // The menu's first windows, which would stand over the list.
    Open("MainMenu", LoadMode::Single);
    Run({"settle"});
    // On the drawn shape, in points: the widest gap between two of the pieces, with two challenges listed.
    float drawnGap = 0;
    for (const Case& listed : cases) {
        spy.Answer(FunctionPath("GetUnreadChallenges"), R"({"result": [)" + listed.listed + "]}");
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen shaped{shape};
            Open("MainMenu", LoadMode::Single);
            AppActivities::Show();
            Run({"until target FriendsButton", "wait 1"});
            const std::string where = std::string{shape.name} + ", " + listed.name;
            ASSERT_EQ(Named("ChallengeRow").size(), listed.rows) << where;
            const std::vector<const Node*> parts = ChallengesShown();
            const Bounds2 room = Between(FindComponent<AppActivities>()->node(), *FindNode("FriendsButton"));
            std::vector<const Node*> blocks = Named("Section");
            for (const Node* block : Named("ChallengeRow")) blocks.push_back(block);
            for (const Node* block : Named("EmptyNote"))
                if (block->IsActiveInHierarchy()) blocks.push_back(block);
            const auto [above, below] = Margins(room, blocks);
            EXPECT_NEAR(above, below, 0.03f) << where << ": the list leans towards the header or the button";
            if (listed.rows == 2) {
                // The pieces stand no further apart on a taller screen than on the drawn shape: the rows take what it
                // adds, where the 9:21 phones set them a third as far apart again.
                const float gap = WidestGap(blocks);
                if (shape.name == Phone.name) drawnGap = gap;
                EXPECT_LE(gap, drawnGap + 1) << where << ": the pieces stand apart";
            }
            EXPECT_LT(LargestEmptyBand(room, parts), 0.25f) << where;
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << where;
            // Two challenges are a page of cards, on the smallest shape too.
            EXPECT_LT(band->share, listed.rows == 2 ? 0.1f : 0.15f)
                << where << ": from " << band->top << " to " << band->bottom;
            for (const Node* row : Named("ChallengeRow")) {
                const Bounds2 list = FindNode("List")->WorldBounds(), drawn = row->WorldBounds();
                EXPECT_TRUE(drawn.min.y >= list.min.y && drawn.max.y <= list.max.y) << where << ": a row cut off";
            }
            for (const Node* note : Named("EmptyNote")) {
                if (!note->IsActiveInHierarchy()) continue;
                std::vector<const Node*> held;
                for (const Node* part : parts)
                    if (part->IsInside(*note) && part != note) held.push_back(part);
                const auto [over, under] = Margins(note->WorldBounds(), held);
                EXPECT_LT(over + under, 0.5f) << where << ": a note's panel stands empty round its picture and words";
                ExpectSharp(*note->FindChild("Icon"), shape, where);
            }
            AppActivities::Close();
            Settle();
        }
    }
}

// The friends' screen, before the player connects and with the friends that connecting finds, stands in the middle of
// the room above its button rather than at the top of an empty one, a few friends in taller rows where the room allows,
// where six of them stood over bands of nothing, each a sixth of a tall phone; and the pitch to connect takes the
// room's height on every shape, where it left a fifth of a tall phone bare above its picture, and a seventh of any
// shape between its header and the glow round its picture; on a taller screen its picture grows inside the glow, drawn
// from a large picture that stays sharp, where the bands above and below the picture stood taller than on the drawn
// shape, by a fifth on the tallest, and the picture grown was the font's emoji magnified five times, soft.
TEST_F(CompetitionScreens, OnEveryShapeTheFriendsFillTheirRoom) {
    // Of the pitch on the drawn shape, the tallest band between the header, its picture, its words and the button,
    // seen past the faint glow round the picture, in points.
    float drawnBare = 0;
    for (const bool connected : {false, true}) {
        if (connected) {
            SocialNetworkController::SocialLogin();
            driver.Tap("LoginButton");
            Settle();
        }
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen shaped{shape};
            Open("SocialNetworkFriendsList");
            Run({connected ? "until target ChallengeButton" : "until target ConnectButton", "wait 1"});
            const std::string where = std::string{shape.name} + (connected ? ", connected" : "");
            std::vector<const Node*> parts = Named("FriendRow");
            // The pitch to connect shows until the player has.
            const Node* const pitch = FindNode("EmptyNote");
            EXPECT_EQ(pitch == nullptr, connected) << where;
            if (pitch)
                for (const Node* part : FindNodes([&](const Node& node) { return node.Parent() == pitch; }))
                    parts.push_back(part);
            EXPECT_EQ(Named("FriendRow").empty(), !connected) << where;
            const Node& button = *FindNode(connected ? "InviteButton" : "ConnectButton");
            const Bounds2 room = Between(FindComponent<SocialNetworkManager>()->node(), button);
            const auto [above, below] = Margins(room, parts);
            EXPECT_NEAR(above, below, 0.05f) << where << ": the list leans towards the header or the button";
            EXPECT_LT(LargestEmptyBand(room, parts), 0.25f) << where;
            if (pitch) {
                // A taller screen's pitch leaves no taller band bare than the drawn shape's: the picture grows.
                std::vector<const Node*> seen;
                for (const Node* part : parts)
                    if (part->Get<Text>() || part->Get<Image>()) seen.push_back(part);
                const float bare = LargestEmptyBand(room, seen) * room.Size().y;
                if (shape.name == Phone.name) drawnBare = bare;
                EXPECT_LE(bare, drawnBare + 1) << where << ": a taller band bare round the pitch's picture";
                ExpectSharp(*pitch->FindChild("Icon"), shape, where);
            }
            const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
            ASSERT_TRUE(band) << where;
            // The pitch's sentence fills its box only in part, and the tallest phone, as wide as the drawn shape,
            // bounds how far the pitch grows: its picture grows inside the glow, and the glow and the words stand
            // apart with glints between them, where a tenth of the tallest phone stood bare under the words.
            EXPECT_LT(band->share, 0.09f) << where << ": from " << band->top << " to " << band->bottom;
            Scenes::Unload("SocialNetworkFriendsList");
            Settle();
        }
    }
}

// A list that scrolls more rows than its screen holds ends with the look's margin above the screen's foot and rests on
// a whole row there, where the weekly event's prizes and the achievements ran to the foot and sliced their last row
// through its picture and its button, the ranks showed a sliver of their tenth row at the panel's foot, and the best
// runs sliced a row on a notched phone and the tallest, a cup's ranking sliced its last row on every shape, the cups
// ended on the third cup's card cut by the screen's foot, and the leaderboards ran their last row against it. On every
// shape the cups in view are drawn taller and take its room, no barer under them than on the drawn shape and as close
// together, where they stood over a fifth of the tallest bare, then apart round bands of a tenth of it, and then over
// a tenth of every shape bare.
// The ranks' note of the player's place hangs over the foot of the panel that ends so. Then nothing of the next row
// shows that the list goes on, and a bar at the list's edge says so while more lies below.
TEST_F(CompetitionScreens, OnEveryShapeAListLongerThanItsScreenRestsOnAWholeRow) {
    struct Case {
        std::string name, view;
        std::function<void()> open;
        std::function<void()> close;
        /// Where another list of that name stands open behind it.
        std::string within = {};
        /// Its rows in view take what a taller screen adds, rather than stand apart.
        bool rowsTakeTheRoom = false;
        /// Of the screen, the tallest band that its whole rows may leave bare.
        float barest = 0.11f;
    };
    std::vector<LeaderboardEntry> entries;
    for (int position = 0; position < 40; ++position) entries.push_back({.Position = position, .StatValue = 900});
    // At the top, so that the board rests there with the note of the player's place over its foot.
    entries[0].BackendId = BackendController::BackendId;
    AnswerBoardWith(entries);
    // A cup's ranking scrolls to the player's row, here among its rows rather than at an end.
    Tournament::TournamentManager::Entries cup;
    for (int place = 0; place < 20; ++place)
        cup.push_back({.player_id = place == 4 ? BackendController::BackendId : Format("rival{}", place),
                       .player_name = Format("Rival {}", place),
                       .scores = {900 - place}});
    spy.Answer(FunctionPath("GetTournamentPlayers"), Json::Object({{"result", ToJson(cup)}}).Dump());
    const Json joined = Call("TournamentSubscription", Json::Object({{"tournament_id", "rookie"}}));
    Call("AddPlayerTournamentScore",
         Json::Object({{"score", BestOf(joined["Tournament"])},
                       {"player_tournament_id", joined["PlayerTournament"]["_id"]["$oid"]}}));
    GameSettings::coins = ServerBalance("SC");
    const auto openCupRanking = [this] {
        Open("EventsScene", LoadMode::Single);
        Run({"until target RankingButton", "tap RankingButton", "until target TableRow"});
    };
    SocialManager::Authenticate(nullptr);
    Open("MainMenu", LoadMode::Single);
    Run({"settle"});
    const Case cases[] = {
        {"the event's prizes", "Prizes", LiveOps::LiveOpsController::Show, LiveOps::LiveOpsController::Hide},
        {"the achievements", "List", AchievementsScreen::Show, [] { Scenes::Unload(AchievementsScreen::SceneName); }},
        {"the ranks", "List", [] { AppRanking::Show(0); }, AppRanking::Close, "", false, 0.06f},
        {"the best runs", "List", RankingScreen::Show, RankingScreen::CloseRankingScreen, "", false, 0.06f},
        {"a cup's ranking", "List", openCupRanking, [this] { Open("MainMenu", LoadMode::Single); }, "RankingPanel"},
        {"the cups", "List", [this] { Open("EventsScene", LoadMode::Single); },
         [this] { Open("MainMenu", LoadMode::Single); }, "CupsRoom", true},
        {"the leaderboards", "List", [] { SocialManager::ShowLeaderBoard(); },
         [] { Scenes::Unload(LeaderboardsScreen::SceneName); }},
    };
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const Case& list : cases) {
            // On the drawn shape, in points: the bare band under the last whole row, and the gap between the first
            // two rows.
            float drawnBand = 0, drawnGap = 0;
            for (const Shape& shape : ShapesToTheTallest) {
                const ShapedScreen shaped{shape};
                const std::string where = std::string{shape.name} + ", " + language + ", " + list.name;
                list.open();
                Run({"wait 2"});
                const std::vector<Node*> views = FindNodes([&](const Node& node) {
                    const Node* const around = list.within.empty() ? nullptr : FindNode(list.within);
                    return node.name == list.view && node.Get<ScrollView>() && node.IsActiveInHierarchy() &&
                           (!around || node.IsInside(*around));
                });
                ASSERT_EQ(views.size(), 1u) << where;
                Node* const view = views.front();
                const std::vector<Node*> rows = view->Get<ScrollView>()->content->Children();
                ASSERT_GE(rows.size(), 3u) << where;
                const Bounds2 shown = view->WorldBounds();
                EXPECT_GE(shown.min.y, ScreenShape::Safe().bottom + kit::Margin - 1)
                    << where << ": no margin at the foot";
                bool cut = false, below = false;
                for (const Node* row : rows) {
                    const Bounds2 drawn = row->WorldBounds();
                    below = below || drawn.max.y <= shown.min.y;
                    cut = cut || (drawn.min.y < shown.min.y && drawn.max.y > shown.min.y) ||
                          (drawn.min.y < shown.max.y && drawn.max.y > shown.max.y);
                }
                EXPECT_FALSE(cut) << where << ": a row is sliced by the list's top or foot";
                EXPECT_TRUE(below) << where << ": the list does not scroll";
                // What the last whole row leaves below it is no wider than a tenth of the screen, however tall the
                // screen, and on the boards of players, whose rows stand apart down to the foot, than a sixteenth,
                // where the best runs left a tenth of the drawn shape bare.
                const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
                ASSERT_TRUE(band) << where;
                EXPECT_LT(band->share, list.barest) << where << ": from " << band->top << " to " << band->bottom;
                if (list.rowsTakeTheRoom) {
                    // Down to the look's margin, on the drawn shape and a tablet too, where a tenth of the screen
                    // stood bare under the cups' second card.
                    EXPECT_LT(band->share, 0.05f) << where << ": the rows in view leave a band under them";
                    const float gap = rows[0]->WorldBounds().min.y - rows[1]->WorldBounds().max.y;
                    if (shape.name == Phone.name)
                        std::tie(drawnBand, drawnGap) = std::pair{band->bottom - band->top, gap};
                    EXPECT_LE(band->bottom - band->top, drawnBand + 1) << where << ": barer under the rows";
                    EXPECT_LE(gap, drawnGap + 1) << where << ": the rows in view stand apart";
                }
                // Resting on a whole row, the list shows by a bar at its edge that it goes on, until its end.
                const auto marksMore = [view] {
                    Layout::ArrangeNow(*view);
                    const Node* const bar = view->FindChild("MoreBelow");
                    return bar && bar->IsActiveInHierarchy() && bar->WorldBounds().Size().y > 0;
                };
                EXPECT_TRUE(marksMore()) << where << ": nothing shows that more lies below";
                view->Get<ScrollView>()->SetVerticalPosition(0);
                EXPECT_FALSE(marksMore()) << where << ": the sign stays at the list's end";
                if (const Node* pill = FindNode("YourPlace"); pill && pill->IsActiveInHierarchy()) {
                    const Bounds2 panel = view->Parent()->WorldBounds();
                    EXPECT_NEAR((pill->WorldBounds().min.y + pill->WorldBounds().max.y) / 2, panel.min.y, 1)
                        << where << ": the player's place does not hang over the panel's foot";
                    EXPECT_GE(shown.min.y, pill->WorldBounds().max.y - 1) << where << ": a row passes under the place";
                } else {
                    EXPECT_NE(list.name, "the ranks") << where << ": no note of the player's place";
                }
                list.close();
                Settle();
            }
        }
    }
    LocalizationManager::ChangeLanguage("en");
}

// A cup's tricks are cards big enough to make out, each with its name beside it at the look's smallest label, whole
// and short of the next card, for every trick that a cup can draw, in both languages (the Portuguese names are the
// longer) and on every shape, where "RASTEIRINHA" shrank to 22 points in a name's room too narrow for it.
TEST_F(CompetitionScreens, ACupsTricksAreCardsWithTheirNamesBesideThem) {
    const nd::service::GameData data{nd::service::GameData::ReadPackaged()};
    Random random{1};
    const std::vector<int> drawn =
        nd::service::DrawTricks(data, std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), random);
    ASSERT_GT(drawn.size(), 40u);
    for (const char* language : {"en", "pt-BR"}) {
        LocalizationManager::ChangeLanguage(language);
        for (const Shape& shape : ShapesToTheTallest) {
            const ShapedScreen shaped{shape};
            Open("EventsScene", LoadMode::Single);
            Run({"until target TrickName", "wait 1"});
            TournamentUI& cup = *FindComponent<TournamentUI>();
            const float unit =
                cup.node().WorldBounds().Size().y / (TournamentUI::Height + CupCardGrowth::Growth(cup.node()));
            for (size_t first = 0; first < drawn.size(); first += 4) {
                Tournament::TournamentModel model = cup.GetModel();
                model.trick_to_play.assign(drawn.begin() + first, drawn.begin() + std::min(first + 4, drawn.size()));
                cup.Initialize(model, Enums::TournamentUITypes::Join, nullptr, nullptr);
                driver.Run("wait 0.1");
                for (Node* trick : cup.TricksParent->Children()) {
                    const Bounds2 card = trick->FindChild("Card")->WorldBounds();
                    Text& name = *trick->FindChild("TrickName")->Get<Text>();
                    const Bounds2 label = name.node().WorldBounds(), ink = name.WorldInk();
                    const std::string where = std::string{shape.name} + ", " + name.GetText();
                    EXPECT_GE(card.Size().y / unit, kit::CardHeight / 2) << where << " on a card too small";
                    EXPECT_GE(label.min.x, card.max.x) << where << " is not beside its card";
                    EXPECT_TRUE(label.min.y >= card.min.y && label.max.y <= card.max.y) << where;
                    EXPECT_LE(ink.max.x, trick->WorldBounds().max.x) << where << " runs on to the next card";
                    EXPECT_GE(name.Fitted().size, kit::SmallestLabel - 0.5f) << where << " shrinks";
                    EXPECT_FALSE(name.Fitted().splitsWord) << where;
                }
            }
        }
    }
    LocalizationManager::ChangeLanguage("en");
}

// On a wider screen a cup's card runs across it, in the list and at the head of its ranking, its tricks' columns
// widened up to its star as they stand on a phone, and the ranking's table begins below the card and ends below its
// last row.
TEST_F(CompetitionScreens, OnEveryShapeACupsTricksStandBesideItsStar) {
    const Json joined = Call("TournamentSubscription", Json::Object({{"tournament_id", "rookie"}}));
    Call("AddPlayerTournamentScore",
         Json::Object({{"score", BestOf(joined["Tournament"])},
                       {"player_tournament_id", joined["PlayerTournament"]["_id"]["$oid"]}}));
    GameSettings::coins = ServerBalance("SC");
    // Taken only of a card that runs across the screen, as the list's width allows.
    const auto gapToTheStar = [](const Node& tile) {
        const float width = tile.WorldBounds().Size().x;
        EXPECT_GT(width, ScreenShape::Width() * 0.9f) << "a card kept to a phone's width";
        const Bounds2 tricks = tile.FindDescendant("Tricks")->WorldBounds();
        return (tile.FindChild("Star")->WorldBounds().min.x - tricks.max.x) / width;
    };
    for (const Shape& phoneOrTablet : {Phone, Tablet}) {
        const ShapedScreen shaped{phoneOrTablet};
        Open("EventsScene", LoadMode::Single);
        Run({"until target TrickName", "wait 1"});
        const std::string_view shape = phoneOrTablet.name;
        for (const Node* tile : FindNodes([](const Node& node) { return node.name == "TournamentCard"; }))
            EXPECT_LT(gapToTheStar(*tile), 0.05f) << shape << ": a gap between the tricks and the star";

        Run({"tap RankingButton", "until target TableRow", "wait 1"});
        const Node& ranking = *FindNode("RankingPanel");
        const Node& head = *ranking.FindDescendant("TournamentCard");
        EXPECT_LT(gapToTheStar(head), 0.05f) << shape << ": a gap at the head of the ranking";
        const Node& table = *ranking.FindDescendant("Ranking");
        EXPECT_LT(table.WorldBounds().max.y, head.WorldBounds().min.y) << shape;
        // A ranking of a few rows stands in a panel of their size.
        float lowest = table.WorldBounds().max.y;
        for (const Node* row :
             FindNodes([&](const Node& node) { return node.name == "TableRow" && node.IsInside(table); }))
            lowest = std::min(lowest, row->WorldBounds().min.y);
        EXPECT_LT(lowest - table.WorldBounds().min.y, TableRowPitch) << shape << ": the table runs on below its rows";
    }
}

// The cups' and the arena's cards are laid out for the screen's width, as tall as on a phone on a wider screen: it
// shows as many of them as a phone, where cards drawn larger as a whole left room for two. A taller screen shows the
// cups that a phone shows taller, grown into the room, and the arena's few tickets taller as far as they take its room.
TEST_F(CompetitionScreens, OnEveryShapeTheCupsAndTheArenaShowAsManyCardsAsAPhone) {
    struct Listing {
        const char* scene;
        const char* target;
        std::string_view card;
        std::function<float(const Node& card)> height;
    };
    const auto cupsHeight = [](const Node& card) { return TournamentUI::Height + CupCardGrowth::Growth(card); };
    const auto ticketHeight = [](const Node&) { return kit::AddedHeight() > 0 ? LargestTicket : TicketHeight; };
    for (const Listing& listing : {Listing{"EventsScene", "TrickName", "TournamentCard", cupsHeight},
                                   Listing{"Tournament", "FirstPrize", TicketName, ticketHeight}}) {
        float phoneShows = 0;
        for (const Shape& shape : Shapes) {
            const ShapedScreen shaped{shape};
            Open(listing.scene, LoadMode::Single);
            driver.Run(std::string("until target ") + listing.target);
            driver.Run("wait 1");
            // How many cards the list shows, a card partly in view counting for its share.
            float shown = 0;
            for (const Node* card : FindNodes([&](const Node& node) { return node.name == listing.card; })) {
                const Node* list = card->Parent();
                while (!list->Get<ScrollView>()) list = list->Parent();
                const Bounds2 bounds = card->WorldBounds(), view = list->WorldBounds();
                const float inView = std::min(bounds.max.y, view.max.y) - std::max(bounds.min.y, view.min.y);
                shown += std::max(inView, 0.0f) / bounds.Size().y;
                EXPECT_LE(bounds.Size().y, listing.height(*card) * 1.05f) << shape.name << ": " << card->name;
            }
            if (shape.name == Phone.name) phoneShows = shown;
            EXPECT_GE(shown, phoneShows - 0.01f) << listing.scene << " on the " << shape.name;
        }
    }
}

// The arena's few tickets take a tall phone's room: drawn taller, they stand the look's spacing apart down to the bar
// of more at the list's foot, where they kept a phone's height over wide gaps and a band of bare backdrop under the
// last.
TEST_F(CompetitionScreens, OnATallPhoneTheArenasTicketsTakeItsRoom) {
    // The list's own spacing, and a little of what the gaps may still widen by.
    constexpr float WidestGap = 30 + kit::Gap;
    for (const Shape& shape : ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        Open("Tournament", LoadMode::Single);
        Run({"until target FirstPrize", "wait 1"});
        std::vector<Bounds2> tickets;
        for (const Node* ticket : FindNodes([](const Node& node) { return node.name == TicketName; }))
            tickets.push_back(ticket->WorldBounds());
        ASSERT_GT(tickets.size(), 1u) << shape.name;
        std::ranges::sort(tickets, [](const Bounds2& a, const Bounds2& b) { return a.max.y > b.max.y; });
        for (size_t below = 1; below < tickets.size(); ++below)
            EXPECT_LE(tickets[below - 1].min.y - tickets[below].max.y, WidestGap) << shape.name << ": a gap";
        std::vector<driving::EmptyBands::Span> spans;
        for (const Bounds2& ticket : tickets) spans.push_back({ticket.max.y, ticket.min.y});
        const driving::EmptyBands::Band band =
            driving::EmptyBands::TallestIn(FindNode("TicketsRoom")->WorldBounds(), std::move(spans));
        EXPECT_LT(band.share, 0.06f) << shape.name << ": from " << band.top << " to " << band.bottom;
    }
}

// The table of an arena ticket's few runs stands in a panel of their size, not at the top of one as tall as the screen.
TEST_F(CompetitionScreens, AShortTableStandsInAPanelOfItsSize) {
    const ShapedScreen notched{NotchedPhone};
    Open("Tournament", LoadMode::Single);
    Run({"until target BuyTicketButton", "tap BuyTicketButton", "until target EnterButton", "tap EnterButton",
         "until target PlayRunButton", "wait 1"});
    const Node& table = *FindNode("Table");
    const auto rows = FindNodes([&](const Node& node) { return node.name == "TableRow" && node.IsInside(table); });
    ASSERT_FALSE(rows.empty());
    float lowest = table.WorldBounds().max.y;
    for (const Node* row : rows) lowest = std::min(lowest, row->WorldBounds().min.y);
    EXPECT_GT(lowest, table.WorldBounds().min.y) << "the rows run past the panel";
    EXPECT_LT(lowest - table.WorldBounds().min.y, TableRowPitch) << "the panel runs on below its rows";
    // On a tall screen it stands midway between the runs and the buttons, where a band of nothing lay under it.
    const float above = FindNode("Runs")->WorldBounds().min.y - table.WorldBounds().max.y;
    const float below = table.WorldBounds().min.y - FindNode("Actions")->WorldBounds().max.y;
    EXPECT_NEAR(above, below, kit::Gap) << "the panel leans towards the runs or the buttons";
}

// The arena's tickets, before one is bought and after, and a ticket's entry with its few runs fill the room below the
// header on any screen: a tall phone spreads the tickets and grows the table's rows, where a band of bare backdrop ran
// below the last ticket, and an eighth of the tallest phone above and below the table; and the tallest phone without a
// notch, all of whose height is its room, grows them taller still, where it left nearly a tenth above and below.
TEST_F(CompetitionScreens, OnEveryShapeTheArenaFillsItsRoom) {
    constexpr Shape TallestBare{"TallestBare", TallestPhone.pixels, {}};
    const auto expectFilled = [](const Shape& shape, std::string_view screen) {
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name << ", " << screen;
        EXPECT_LT(band->share, 0.15f) << shape.name << ", " << screen << ": from " << band->top << " to "
                                      << band->bottom;
    };
    for (const bool bought : {false, true}) {
        if (bought) driver.Tap("BuyTicketButton");
        for (const Shape& shape : std::array{Phone, NotchedPhone, Tablet, TallestPhone, TallestBare}) {
            const ShapedScreen shaped{shape};
            Open("Tournament", LoadMode::Single);
            Run({bought ? "until target EnterButton" : "until target BuyTicketButton", "wait 1"});
            expectFilled(shape, bought ? "the tickets, one bought" : "the tickets");
            if (!bought) continue;
            Run({"tap EnterButton", "until target PlayRunButton", "wait 1"});
            expectFilled(shape, "a ticket's entry");
            const Bounds2 table = FindNode("Table")->WorldBounds();
            const float over = FindNode("Runs")->WorldBounds().min.y - table.max.y;
            const float under = table.min.y - FindNode("Actions")->WorldBounds().max.y;
            EXPECT_LT(std::max(over, under), ScreenShape::SafeHeight() * 0.06f)
                << shape.name << ": a bare band round the ticket's table";
        }
    }
}

// Once both of a ticket's runs are played its entry offers no PLAY: the prizes' button stands alone at a button's
// width, where it stretched across the whole screen, and the table still leaves no band of nothing round it.
TEST_F(CompetitionScreens, OnEveryShapeAPlayedTicketsPrizesStandAtAButtonsWidth) {
    const Json entry = Call("TournamentSubscription", Json::Object({{"tournament_id", "sprint"}}));
    for (const int score : {300, 500})
        Call("AddPlayerTournamentScore",
             Json::Object({{"score", score}, {"player_tournament_id", entry["_id"]["$oid"]}}));
    for (const Shape& shape : ShapesToTheTallest) {
        const ShapedScreen shaped{shape};
        Open("Tournament", LoadMode::Single);
        Run({"until target EnterButton", "tap EnterButton", "until target InfoButton", "wait 1"});
        const Node* const play = FindNode("PlayRunButton");
        ASSERT_TRUE(!play || !play->IsActiveInHierarchy()) << shape.name << ": a run left to play";
        const float row = FindNode("Actions")->WorldBounds().Size().x;
        EXPECT_LT(FindNode("InfoButton")->WorldBounds().Size().x, row / 2) << shape.name << ": stretched";
        const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
        ASSERT_TRUE(band) << shape.name;
        EXPECT_LT(band->share, 0.15f) << shape.name << ": from " << band->top << " to " << band->bottom;
    }
}

// A tablet's screen is wider than the phone that the arena was laid out on: each ticket's first prize still runs
// across it.
TEST_F(CompetitionScreens, OnATabletAnArenaTicketsPrizeRunsAcrossIt) {
    const ShapedScreen tablet{Tablet};
    Open("Tournament", LoadMode::Single);
    Run({"until target FirstPrize"});
    for (const Node* well : FindNodes([](const Node& node) { return node.name == "FirstPrize"; })) {
        const Bounds2 ticket = well->Parent()->WorldBounds();
        EXPECT_LT(ticket.max.x - well->WorldBounds().max.x, ticket.Size().x * 0.05f) << well->Parent()->name;
    }
}

TEST_F(CompetitionScreens, AShortBalanceStopsAnEntryBeforeItIsSent) {
    GameSettings::coins = 0;
    for (const auto& [scene, button] : {std::pair{"Tournament", "BuyTicketButton"}, {"EventsScene", "JoinButton"}}) {
        Open(scene, LoadMode::Single);
        driver.Tap(button);
        CloseAlert();
    }
    EXPECT_TRUE(spy.Sent(FunctionPath("TournamentSubscription")).empty());
}

TEST_F(CompetitionScreens, ACupsFeeIsTakenHereEvenAfterThePlayerHasLeftTheScreen) {
    Open("EventsScene", LoadMode::Single);
    spy.Delay(FunctionPath("TournamentSubscription"), 2);
    driver.Tap("JoinButton");
    Open("MainMenu", LoadMode::Single);
    driver.Wait(5);
    Settle();
    EXPECT_EQ(spy.Sent(FunctionPath("TournamentSubscription")).size(), 1);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
}

TEST_F(CompetitionScreens, ACupThatEndsWhileItsRankingIsOpenOffersTheReward) {
    const Json joined = Call("TournamentSubscription", Json::Object({{"tournament_id", "rookie"}}));
    Call("AddPlayerTournamentScore",
         Json::Object({{"score", BestOf(joined["Tournament"])},
                       {"player_tournament_id", joined["PlayerTournament"]["_id"]["$oid"]}}));
    WallClock::Freeze(FromJson<DateTime>(joined["Tournament"]["end_date"]).AddSeconds(-10));
    GameSettings::coins = ServerBalance("SC");
    Open("EventsScene", LoadMode::Single);
    const int xp = GameSettings::user->xp();
    Run({"tap RankingButton", "until target TableRow", "expect no target ClaimButton", "until target ClaimButton"});

    const auto rows = FindComponent<TournamentRankingController>()->node().GetAllInChildren<TournamentRanking>();
    const auto own = std::ranges::find_if(rows, [](const TournamentRanking* row) { return row->IsPlayer; });
    ASSERT_NE(own, rows.end());
    const float scoreStart = (*own)->node().FindChild("Score")->WorldBounds().min.x;
    for (const char* part : {"Name", "Level"}) {
        EXPECT_LE((*own)->node().FindChild(part)->WorldBounds().max.x, scoreStart) << part;
    }
    // A shown figure gone wrong is put right by the claim's reply, which the game shows in place of adding the prize.
    GameSettings::user->SetXp(xp + 5);
    Run({"tap ClaimButton", "until scene RewardFeedbackScene", "tap SkipButton", "until gone RewardFeedbackScene",
         "wait 3"});
    // What the place paid is shown at once, experience too, as the service holds it.
    EXPECT_GT(GameSettings::user->xp(), xp);
    EXPECT_EQ(GameSettings::user->xp(), Call("GetProfile")["xp"].AsInt());
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
}

TEST_F(CompetitionScreens, ACupsPrizeIsPaidOnceWhenTheBalancesAreReadFromTheServiceBeforeItLands) {
    const Json joined = Call("TournamentSubscription", Json::Object({{"tournament_id", "rookie"}}));
    Call("AddPlayerTournamentScore",
         Json::Object({{"score", BestOf(joined["Tournament"])},
                       {"player_tournament_id", joined["PlayerTournament"]["_id"]["$oid"]}}));
    WallClock::Freeze(FromJson<DateTime>(joined["Tournament"]["end_date"]).AddSeconds(10));
    GameSettings::coins = ServerBalance("SC");
    GameSettings::gems = ServerBalance("HC");
    const int coins = GameSettings::coins;
    Open("EventsScene", LoadMode::Single);
    Run({"tap RankingButton", "until target ClaimButton", "tap ClaimButton", "until scene RewardFeedbackScene"});

    // A purchase, say, sets the balances to the service's, which hold the prize already.
    PlayerSync::RefreshFromService();
    Settle();
    Run({"tap SkipButton", "until gone RewardFeedbackScene", "wait 3"});
    Open("MainMenu", LoadMode::Single);
    EXPECT_GT(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(GameSettings::gems, ServerBalance("HC"));
}

TEST_F(CompetitionScreens, ATicketRewardIsAddedOnlyWhenItsClaimSucceeds) {
    WinTicketTournament();
    const int coins = GameSettings::coins;
    spy.Refuse(FunctionPath("ClaimTournamentReward"));
    Open("Tournament");
    driver.Tap("ClaimButton");
    CloseAlert();
    driver.Tap("ArenaBackButton");
    EXPECT_EQ(GameSettings::coins, coins);
    EXPECT_EQ(platform::Preferences::GetInt(TournamentManager::WinsKey), 0);

    spy.Restore(FunctionPath("ClaimTournamentReward"));
    Open("Tournament");
    Run({"tap ClaimButton", "tap SkipButton", "until target ResultsButton"});
    EXPECT_GT(GameSettings::coins, coins);
    EXPECT_EQ(GameSettings::coins, ServerBalance("SC"));
    EXPECT_EQ(platform::Preferences::GetInt(TournamentManager::WinsKey), 1);
    EXPECT_EQ(GameSettings::trophys.size(), 1u);
}

// Back on the arena once a won place is claimed, its list of tickets rests on whole cards, where it rested scrolled
// with the first ticket's card cut in half by the header, its trophy and its title gone, to show the finished row.
TEST_F(CompetitionScreens, OnceAPlaceIsClaimedTheArenaRestsOnWholeCards) {
    WinTicketTournament();
    const ShapedScreen shaped{Phone};
    Open("Tournament");
    Run({"until target ClaimButton", "tap ClaimButton", "until scene RewardFeedbackScene", "tap SkipButton",
         "until gone RewardFeedbackScene", "until target ResultsButton", "wait 1"});
    const Node& view = FindNode("ResultsButton")->GetInParents<ScrollView>()->node();
    const Bounds2 shown = view.WorldBounds();
    bool below = false;
    for (const Node* row : view.Get<ScrollView>()->content->Children()) {
        const Bounds2 drawn = row->WorldBounds();
        const bool cutAtTop = drawn.max.y > shown.max.y + 1 && drawn.min.y < shown.max.y;
        const bool cutAtFoot = drawn.min.y < shown.min.y - 1 && drawn.max.y > shown.min.y;
        EXPECT_FALSE(cutAtTop || cutAtFoot) << row->name << " is cut by the list's " << (cutAtTop ? "top" : "foot");
        below = below || drawn.max.y <= shown.min.y;
    }
    const Node* const bar = view.FindChild("MoreBelow");
    EXPECT_EQ(below, bar && bar->IsActiveInHierarchy()) << "the bar of more";
}

// The place's window opens under a shower of confetti over all the screen: it falls behind the window, whose title,
// prizes and CLAIM it cut when it fell in front of them.
TEST_F(CompetitionScreens, TheConfettiOfAWonPlaceFallsBehindItsWindow) {
    WinTicketTournament();
    Open("Tournament");
    Run({"until target ClaimButton", "wait 1"});
    const Node& window = *FindComponent<TournamentUIManager>()->tournamentRewardWindow;
    const Node& confetti = *window.FindChild("Confetti");
    const std::vector<Node*> drawn = driving::Screen::ShownNodes();
    const auto order = [&](const Node* node) { return std::find(drawn.begin(), drawn.end(), node) - drawn.begin(); };
    ASSERT_LT(order(&confetti), std::ssize(drawn)) << "no confetti";
    for (const char* part : {"Title", "Body", "ClaimButton"}) {
        const Node* shown = window.FindDescendant(part);
        ASSERT_NE(shown, nullptr) << part;
        const auto texts = shown->GetAllInChildren<Text>();
        ASSERT_FALSE(texts.empty()) << part;
        EXPECT_GT(order(&texts.front()->node()), order(&confetti)) << part << " is drawn under the confetti";
    }
}

TEST_F(CompetitionScreens, AClaimThatTheServiceOwesNothingForReadsTheCupsAgainWithoutTheConnectionAlert) {
    const std::string entry = WinTicketTournament();
    Open("Tournament");
    Run({"until target ClaimButton"});
    // The first claim was paid, but its reply never reached the game.
    Call("ClaimTournamentReward", Json::Object({{"player_tournament_id", entry}}));
    Run({"tap ClaimButton", "wait 2"});
    Settle();
    EXPECT_FALSE(AlertBox::ModalAlertIsOpen());
    Run({"expect no target ClaimButton", "until target ArenaBackButton"});
    EXPECT_EQ(spy.Sent(FunctionPath("GetPlayerTournaments")).size(), 2u);
    EXPECT_EQ(platform::Preferences::GetInt(TournamentManager::WinsKey), 0);
}

TEST_F(CompetitionScreens, ATicketMatchIsNotDisturbedByTheLastMatchNorDisturbsTheNext) {
    GameManager::GameControllerType = GameControllerTypes::Tournament;
    Open("Tournament");
    Run({"tap BuyTicketButton", "tap EnterButton", "tap PlayRunButton", "until scene GameScene", "play good",
         "until target MenuButton"});
    EXPECT_EQ(spy.Sent(FunctionPath("AddPlayerTournamentScore")).size(), 1u);
    EXPECT_FALSE(BaseGameController::isTutorial);
}

TEST_F(CompetitionScreens, TheInboxSortsFriendsFromRivals) {
    spy.Answer(FunctionPath("GetUnreadChallenges"), R"({"result": [
        {"status": 1, "friend": true, "challenger": {"name": "Bia"}, "challenged": {"name": "Me"}},
        {"status": 9, "friend": false, "challenger": {"name": "Me"}, "challenged": {"name": "Dex"}}]})");
    AppActivities::Show();
    Run({"until target WatchButton"});

    const auto textsOf = [](const Node& list) {
        std::vector<std::string> texts;
        for (const Text* text : list.GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    };
    const AppActivities& inbox = *FindComponent<AppActivities>();
    EXPECT_THAT(textsOf(*inbox.m_socialNetworkFriendsContainer),
                testing::ElementsAre("Bia", "Challenged you", "Accept"));
    EXPECT_THAT(textsOf(*inbox.m_unreadMessagesContainer),
                testing::ElementsAre("Dex", "Accepted your challenge", "Watch replay"));
    EXPECT_FALSE(inbox.m_friendText->IsActive() || inbox.m_unreadText->IsActive());

    // A list that does not read as the record of challenges is an error, which leaves the inbox as it was.
    spy.Answer(FunctionPath("GetUnreadChallenges"), R"({"result": [{"status": 1}, "no record"]})");
    AppActivities::Initialize({});
    Settle();
    EXPECT_EQ(textsOf(*inbox.m_unreadMessagesContainer).size(), 3u);
    EXPECT_THAT(Log::Recent(), testing::Contains(testing::HasSubstr("A reply of another shape than its record")));
}

TEST_F(CompetitionScreens, AFriendsChallengeIsNoLevelUpChallenge) {
    SocialNetworkController::SocialLogin();
    driver.Tap("LoginButton");
    GameSettings::user->SetXp(GameSettings::user->currentLevelPlayerProgression.xp);
    AppActivities::Show();
    Run({"tap AcceptButton", "until scene CardShuffle", "tap StartButton", "until scene GameScene", "play perfect",
         "until target MenuButton"});
    EXPECT_EQ(spy.Sent(FunctionPath("AnswerChallenge")).size(), 1u);
}

TEST_F(CompetitionScreens, ASocialLoginCopiesTheNameAndThePictureAndFindsFriends) {
    int logins = 0;
    SocialNetworkController::SocialLogin([&](bool) { ++logins; });
    Run({"tap CloseButton", "wait 1"});
    EXPECT_FALSE(SocialNetworkController::IsLoggedIn());

    SocialNetworkController::SocialLogin([&](bool) { ++logins; });
    Run({"tap SocialName", "key backspace 25", "type Mika Sol", "tap SocialPicture", "type http://127.0.0.1:1/me.png",
         "tap LoginButton", "wait 1"});
    EXPECT_EQ(logins, 1);
    const Json account = ServiceClient::Exchange(Route::Account, Json::Object());
    EXPECT_EQ(account["displayName"].Text(), "Mika Sol");
    EXPECT_EQ(account["avatarUrl"].Text(), "http://127.0.0.1:1/me.png");
    const std::string stored =
        ServiceClient::Exchange(Route::ReadUserData, Json::Object())["Data"]["ProfilePic"]["Value"].Text();
    const TexturePtr picture = Texture::Decode(Crypto::FromBase64(Split(stored, ',').back()).value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 50);

    SocialNetworkController::SocialSaveLeaderboard(2300);
    std::vector<RankingDataModel> rows;
    SocialNetworkController::SocialGetFriendsLeaderboard([&](const auto& answer, bool) { rows = answer; });
    driver.Until("the scores", [&] { return !rows.empty(); });
    EXPECT_TRUE(std::ranges::any_of(rows, [](const RankingDataModel& row) { return row.name == "Mika Sol"; }));
    EXPECT_EQ(rows.back().rank, 7);
    EXPECT_TRUE(rows.back().image);

    Open("SocialNetworkFriendsList");
    driver.Tap("InviteButton");
    EXPECT_THAT(platform::Device::Clipboard(), testing::EndsWith("\nhttps://neverdrop.example/get"));
}

} // namespace

} // namespace QovGameLogic
