#include "driver/screen_reader.h"
#include "engine/core/screen_shape.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/app/news/new_star_modal_controller.h"
#include "game/app/news/new_version_controller.h"
#include "game/app/profile_screen/profile_manager.h"
#include "game/app/start_up/logo_screen.h"
#include "game/app/transition/loading_controller.h"
#include "game/app/widgets/button_notification.h"
#include "game/data/mobile_save_manager.h"
#include "game/data/statistic_manager.h"
#include "game/kit/theme.h"
#include "game/tricks/data/trick_data.h"
#include "platform/preferences.h"
#include "support/game_test.h"
#include "support/screen_shapes.h"
#include "support/service_spy.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;
using testing::IsSupersetOf;

class AppScreensTest : public GameTest {
protected:
    void SetUp() override { Start(); }
    static std::size_t CardsIn(std::string_view container) { return FindNode(container)->Children().size(); }
};

TEST_F(AppScreensTest, TheTransitionLoadsOnceCoveredAndStaysUntilTheNewScreenLiftsIt) {
    int loads = 0;
    const SceneRegistration next{"Next", [&](Scene&) { ++loads; }};
    Time::SetScale(0);
    LoadingController::AnimationIn("Next");
    driver.Wait(0.1f);
    EXPECT_EQ(loads, 0);
    driver.Wait(2);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindNode("Transition"));

    // A change of screen that begins while the overlay is leaving.
    LoadingController::AnimationOut();
    driver.Wait(0.1f);
    LoadingController::AnimationIn("Next");
    driver.Wait(1);
    EXPECT_EQ(loads, 2);
    LoadingController::AnimationOut();
    driver.Wait(1);
    EXPECT_FALSE(FindNode("Transition"));
}

TEST_F(AppScreensTest, ConsentNeedsTheMinimumAgeAndIsAskedOnce) {
    int closings = 0;
    LogoScreen::ShowGDPR([&] { ++closings; });
    LogoScreen::ShowGDPR([] { FAIL(); });
    driver.Wait(1);
    driver.TryTap("AcceptButton");
    EXPECT_FALSE(Preferences::HasKey("GDPR_Preferences"));

    for (const char* target : {"AgeDropdown", "18", "OffersToggle", "AcceptButton"}) driver.Tap(target);
    Settle();
    EXPECT_EQ(Preferences::GetString("GDPR_Preferences"), "18;False;False;False;True");
    EXPECT_EQ(Preferences::GetInt("firstTimePlayer", 1), 0);
    EXPECT_TRUE(MobileSaveManager::NeedToAskPermission());
    EXPECT_EQ(closings, 1);
    LogoScreen::ShowGDPR([&] { ++closings; });
    EXPECT_EQ(closings, 2);
}

TEST_F(AppScreensTest, NewsShowOnceAndTheBackKeyClosesOnlyWhatIsOnTop) {
    int answers = 0;
    const auto answer = [&] {
        ++answers;
        NewStarModalController::Hide();
    };
    ProfileManager::ShowOwnProfile();
    NewStarModalController::Show(answer);
    driver.Wait(1);
    driver.PressKey(Key::Back);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(Scenes::IsLoaded("ProfileInfo"));
    NewStarModalController::Show(answer);
    EXPECT_EQ(answers, 2);
    driver.PressKey(Key::Back);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);

    NewVersionController::Show([&] { ++answers; });
    driver.Tap("NewVersionButton");
    EXPECT_EQ(answers, 3);
    EXPECT_FALSE(FindNode("Apple_popup"));
}

TEST_F(AppScreensTest, TheUnlockBadgeShowsAtItsLevelUntilAnnounced) {
    for (const auto& [level, announced, shown] :
         {std::tuple{3, 2, true}, {3, 3, false}, {4, 2, false}, {2, 0, false}}) {
        GameSettings::user->SetLevel(level);
        Preferences::SetInt("UNLOCK_BY_LEVEL", announced);
        Node& badge = Node::Create("Badge");
        badge.Add<ButtonNotification>();
        driver.Step();
        EXPECT_EQ(badge.IsActive(), shown) << level << " " << announced;
    }
}

TEST_F(AppScreensTest, TheOwnProfileShowsFiguresStarsAndTheNextToWin) {
    GameSettings::user->Reputation = 12.9f;
    StatisticManager::SetStatistic(R"({"Precision": 0.3, "TotalChallenges": 4, "TotalScore": 4321})");
    const std::size_t starsBefore = std::ranges::count_if(GameSettings::user->activatedTricks, [](const CardPtr& card) {
        return card->trick->actor != ActorList::Default;
    });
    ASSERT_TRUE(GameSettings::UnlockCardToPlayer("170"));
    ProfileManager::ShowOwnProfile();
    driver.Wait(1);
    EXPECT_THAT(driving::Screen::Texts(), IsSupersetOf({"12", "7.50%", "4,321"}));
    EXPECT_EQ(CardsIn("CardGrid"), starsBefore + 1);
    EXPECT_EQ(CardsIn("NextStars"), 6u);
    EXPECT_TRUE(ProfileManager::OPENED);
    // A star's name on its card is no smaller than the smallest type that the look sets, labels of 28.
    for (Text* title : FindNode("NextStars")->GetAllInChildren<Text>()) {
        if (title->node().name != "Title") continue;
        // The card is scaled to its cell, and the letters with it.
        const float scale = title->node().WorldBounds().Size().x / title->node().Size().x;
        EXPECT_GE(title->Fitted().size * scale, 28) << title->GetText();
    }
}

// On a tablet the identity's panel is wider than on the phone that it was laid out on: the level's bar still runs up
// to the next level's number.
TEST_F(AppScreensTest, OnATabletTheProfilesLevelBarRunsUpToTheNextLevel) {
    const testing_support::ShapedScreen tablet{testing_support::Tablet};
    ProfileManager::ShowOwnProfile();
    driver.Wait(1);
    const Node& panel = *FindNode("Identity");
    const Bounds2 bar = panel.FindChild("XpBar")->WorldBounds();
    // The next level's number is the rightmost of the three.
    float next = bar.min.x;
    for (const Node* label : panel.Children())
        if (label->name == "LevelLabel") next = std::max(next, label->WorldBounds().min.x);
    EXPECT_GE(next - bar.max.x, 0) << "the bar runs under the next level";
    EXPECT_LT(next - bar.max.x, panel.WorldBounds().Size().x * 0.05f) << "the bar stops short of the next level";
}

// On a wider screen the star cards' rows span the page as on a phone, more to a row, where they kept to a phone-wide
// block; none is stretched.
TEST_F(AppScreensTest, OnEveryShapeTheStarCardsSpanThePageUnstretched) {
    ASSERT_TRUE(GameSettings::UnlockCardToPlayer("170"));
    std::optional<float> phoneShape;
    for (const testing_support::Shape& shaped : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shaped};
        ProfileManager::ShowOwnProfile();
        driver.Wait(1);
        const std::string_view shape = shaped.name;
        const Bounds2 page = FindNode("Identity")->WorldBounds();
        for (const char* grid : {"CardGrid", "NextStars"}) {
            Bounds2 row = FindNode(grid)->Children().front()->WorldBounds();
            for (const Node* card : FindNode(grid)->Children()) {
                const Bounds2 box = card->WorldBounds();
                const float shapeOfCard = box.Size().y / box.Size().x;
                if (!phoneShape) phoneShape = shapeOfCard;
                EXPECT_NEAR(shapeOfCard, *phoneShape, 0.01f) << shape << ": a card of " << grid << " is stretched";
                row = {glm::min(row.min, box.min), glm::max(row.max, box.max)};
            }
            // The first row holds three cards at least: the next to win are six.
            if (CardsIn(grid) < 3) continue;
            EXPECT_GT(row.Size().x, page.Size().x * 0.9f)
                << shape << ": the cards of " << grid << " keep to the middle";
            EXPECT_LE(row.max.x, page.max.x + 0.5f) << shape << ": " << grid << " runs past the page";
        }
        driver.Tap("BackButton");
        driver.Wait(1);
    }
}

// The star cards keep a phone's size on any screen, a wider one setting more of them to a row: the page opens on the
// first row's names whole above its foot, and scrolls to show every name whole, where a tablet's cards drawn larger
// ran their names past the page's foot.
TEST_F(AppScreensTest, OnEveryShapeTheNextToWinShowTheirNamesWhole) {
    float phoneCard = 0;
    for (const testing_support::Shape& shaped : testing_support::Shapes) {
        const testing_support::ShapedScreen screen{shaped};
        ProfileManager::ShowOwnProfile();
        driver.Wait(1);
        const std::string_view shape = shaped.name;
        const Node& grid = *FindNode("NextStars");
        const Node* list = &grid;
        while (!list->Get<ScrollView>()) list = list->Parent();
        const auto inView = [&](const Node& card) {
            const Bounds2 name = card.FindDescendant("Title")->WorldBounds(), view = list->WorldBounds();
            return name.min.y >= view.min.y - 0.5f && name.max.y <= view.max.y + 0.5f;
        };
        const float rowTop = grid.Children().front()->WorldBounds().max.y;
        if (!phoneCard) phoneCard = grid.Children().front()->WorldBounds().Size().y;
        for (const Node* card : grid.Children()) {
            EXPECT_LE(card->WorldBounds().Size().y, phoneCard * 1.05f) << shape << ": a card drawn larger";
            if (card->WorldBounds().max.y == rowTop) {
                EXPECT_TRUE(inView(*card)) << shape << ": the first row's name";
            }
        }
        list->Get<ScrollView>()->SetVerticalPosition(0);
        driver.Wait(1);
        for (const Node* card : grid.Children()) {
            EXPECT_TRUE(inView(*card)) << shape << ": a name at the page's end";
            Text& name = *card->FindDescendant("Title")->Get<Text>();
            EXPECT_EQ(name.Fitted().lines, 1) << shape << ": " << name.GetText() << " wraps";
            EXPECT_EQ(name.GetText().find("\u2026"), std::string::npos) << shape << ": " << name.GetText() << " is cut";
        }
        driver.Tap("BackButton");
        driver.Wait(1);
    }
}

// A profile whose star cards run past its screen, the player's own or another's, ends with the look's margin above the
// screen's foot on a whole row of them, and rests so wherever a drag leaves it, with a bar at its edge while more lie
// below, where a notched phone sliced the second row through its cards and a small phone and a tablet stopped on the
// first with no mark of the rest. One's own first two stars end the page's first screen on a small phone and a tablet,
// where their row stood over a bare band with the next to win wholly below it; and the first row of the stars to win
// stands whole under them, the home ground below, where the two rows of stars left no room for it over the foot.
TEST_F(AppScreensTest, OnEveryShapeAProfileRestsOnWholeRowsOfStarsWithAMarkOfMore) {
    std::string stars;
    std::vector<std::string> firstStars;
    for (const CardPtr& card : GameSettings::deactivatedTricks) {
        if (card->trick->actor == ActorList::Default) continue;
        stars += std::string{stars.empty() ? "" : ","} + R"({"ItemId": ")" + ToText(card->trick->id) +
                 R"(", "ItemClass": "legendary"})";
        if (firstStars.size() < 2) firstStars.push_back(ToText(card->trick->id));
    }
    ServiceSpy spy;
    spy.Answer(protocol::FunctionPath("GetUserInventoryByID"), R"({"result": {"Inventory": [)" + stars + "]}}");
    const std::pair<const char*, std::function<void()>> profiles[] = {
        {"own", [] { ProfileManager::ShowOwnProfile(); }},
        {"another's",
         [this] {
             ProfileManager::ShowProfile({.Name = "Mika"}, "ABCDEF");
             driver.Wait(1);
             FindComponent<ProfileManager>()->ShowProfileWindow();
         }},
        {"own with two stars",
         [&firstStars] {
             for (const std::string& star : std::exchange(firstStars, {})) GameSettings::UnlockCardToPlayer(star);
             ProfileManager::ShowOwnProfile();
         }},
    };
    // Shape by shape for each profile in turn, as one's own stars, once won, stay.
    for (const auto& [whose, open] : profiles) {
        for (const testing_support::Shape& shaped : testing_support::ShapesToTheTallest) {
            const testing_support::ShapedScreen screen{shaped};
            open();
            Settle();
            const std::string where = std::string{shaped.name} + ", " + whose;
            // Another's profile holds no next to win, and an empty grid of one's own stars is hidden.
            Node* view = FindNode("NextStars") ? FindNode("NextStars") : FindNode("CardGrid");
            ASSERT_TRUE(view) << where;
            while (view && !view->Get<ScrollView>()) view = view->Parent();
            ASSERT_TRUE(view) << where;
            for (const char* drag : {"", "drag 0.5 0.8 0.5 0.62", "drag 0.5 0.8 0.5 0.7"}) {
                if (*drag) driver.Run(drag);
                driver.Wait(3);
                const float foot = view->WorldBounds().min.y;
                bool cut = false, below = false;
                // The stars, and one's own home ground under them.
                std::vector<const Node*> rows;
                for (const char* name : {"CardGrid", "NextStars"}) {
                    const Node* const grid = FindNode(name);
                    for (const Node* card : grid ? grid->Children() : std::vector<Node*>{}) rows.push_back(card);
                }
                if (const Node* const ground = FindNode("Location"); ground && ground->IsActiveInHierarchy())
                    rows.push_back(ground);
                for (const Node* row : rows) {
                    const Bounds2 box = row->WorldBounds();
                    cut = cut || (box.min.y < foot - 1 && box.max.y > foot + 1);
                    below = below || box.max.y <= foot + 1;
                }
                EXPECT_FALSE(cut) << where << ", after '" << drag << "': a row is sliced by the foot";
                // One's own page opens with the first of the stars to win whole in view.
                if (const Node* const toWin = FindNode("NextStars"); toWin && !*drag) {
                    ASSERT_FALSE(toWin->Children().empty()) << where;
                    EXPECT_GE(toWin->Children().front()->WorldBounds().min.y, foot - 1)
                        << where << ": the stars to win lie below the screen's foot";
                }
                if (!*drag) {
                    // The rows shown stand apart to take what the next would leave bare, over the look's margin.
                    float lowest = view->WorldBounds().max.y;
                    for (const char* name : {"CardGrid", "NextStars"}) {
                        const Node* const grid = FindNode(name);
                        for (const Node* card : grid ? grid->Children() : std::vector<Node*>{})
                            if (card->WorldBounds().min.y >= foot - 1)
                                lowest = std::min(lowest, card->WorldBounds().min.y);
                    }
                    const float band = lowest - ScreenShape::Safe().bottom;
                    EXPECT_GE(band, kit::Margin - 1) << where << ": no margin at the foot";
                    if (below) {
                        // Another's two rows of stars on a notched phone stood over 7% of the screen bare.
                        EXPECT_LT(band, ScreenShape::SafeHeight() * 0.07f) << where << ": a band at the foot";
                        // One's own page, its panels' gaps widening, keeps no more than the margin, a row's shadow
                        // and a band too small to spread; another's spreads less, its rows of stars among them.
                        if (FindNode("NextStars")) {
                            EXPECT_LT(band, kit::Margin + 2 * kit::Gap) << where << ": a bare band over the foot";
                        }
                    }
                }
                Layout::ArrangeNow(*view);
                const Node* const bar = view->FindChild("MoreBelow");
                EXPECT_EQ(bar && bar->IsActiveInHierarchy(), below) << where << ", after '" << drag << "'";
                if (!*drag && shaped.name == testing_support::Phone.name) {
                    EXPECT_TRUE(below) << where << ": the stars fit the drawn phone, and nothing here is tried";
                }
            }
            driver.Tap("BackButton");
            driver.Wait(1);
        }
    }
}

// Every star's name on a profile's cards stands whole and reads, on one line where it reads there and on two where it
// is too long for that, where FREJA HALLSTROM was cut short to FREJA HALLSTR….
TEST_F(AppScreensTest, EveryStarsNameOnAProfileStandsWhole) {
    std::string stars;
    for (const CardPtr& card : GameSettings::deactivatedTricks) {
        if (card->trick->actor == ActorList::Default) continue;
        stars += std::string{stars.empty() ? "" : ","} + R"({"ItemId": ")" + ToText(card->trick->id) +
                 R"(", "ItemClass": "legendary"})";
    }
    ServiceSpy spy;
    spy.Answer(protocol::FunctionPath("GetUserInventoryByID"), R"({"result": {"Inventory": [)" + stars + "]}}");
    ProfileManager::ShowProfile({.Name = "Mika"}, "ABCDEF");
    driver.Wait(1);
    FindComponent<ProfileManager>()->ShowProfileWindow();
    Settle();
    const Node& grid = *FindNode("CardGrid");
    ASSERT_GT(grid.Children().size(), 6u);
    for (const Node* card : grid.Children()) {
        const Node& title = *card->FindDescendant("Title");
        Text& name = *title.Get<Text>();
        EXPECT_EQ(name.GetText().find("\u2026"), std::string::npos) << name.GetText() << " is cut";
        // The card is scaled to its cell, and the letters with it.
        const float scale = title.WorldBounds().Size().x / title.Size().x;
        EXPECT_GE(name.Fitted().size * scale, 28) << name.GetText();
    }
}

TEST_F(AppScreensTest, AnotherPlayersProfileToleratesGapsAndPlacesEachStarOnce) {
    ServiceSpy spy;
    spy.Answer(protocol::FunctionPath("GetProfileByID"), R"({"result": {"profile": {"level": 999, "xp": "7"}}})");
    spy.Answer(protocol::FunctionPath("GetUserInventoryByID"), R"({"result": {"Inventory": [
        {"ItemId": "170", "ItemClass": "legendary"}, {"ItemId": "170", "ItemClass": "legendary"},
        {"ItemId": "9999", "ItemClass": "legendary"}, {"ItemId": "46", "ItemClass": "common"}]}})");
    ProfileManager::ShowProfile({.Name = "Mika"}, "ABCDEF");
    driver.Wait(1);
    FindComponent<ProfileManager>()->ShowProfileWindow();
    Settle();
    EXPECT_THAT(driving::Screen::Texts(), IsSupersetOf({"999", "7/0", "0.00%"}));
    EXPECT_EQ(CardsIn("CardGrid"), 1u);
    EXPECT_FALSE(FindNode("Location"));

    driver.Tap("BackButton");
    ProfileManager::ShowOwnProfile();
    driver.Wait(1);
    EXPECT_TRUE(driving::Screen::ShowsText(GameSettings::user->name));
}

} // namespace
} // namespace QovGameLogic
