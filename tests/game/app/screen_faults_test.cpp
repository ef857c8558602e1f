#include <optional>

#include "driver/empty_bands.h"
#include "driver/screen_faults.h"
#include "engine/input/input.h"
#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/drawing.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"
#include "game/kit/views/readable_words.h"
#include "game/kit/views/takes_turns.h"
#include "game/tutorial/views/forward_target.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/effects/juiciness_utility.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using driving::ScreenFaults::Find;
using driving::ScreenFaults::HasBareCount;
using driving::ScreenFaults::HasForeignPrice;
using driving::ScreenFaults::HasLetterMultiplier;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const SceneRegistration faultyScreen{"Faults", [](Scene& scene) { kit::Screen(scene, {.name = "Faults"}); }};

class ScreenFaultsTest : public GameTest {
protected:
    Node& Screen() {
        Scenes::Load("Faults");
        driver.Step();
        return *FindNode("Faults");
    }

    static Text& Label(Node& parent, std::string name, const Placement& place, std::string text, bool shrink = true) {
        return parent.AddChild(std::move(name), place)
            .Add<Text>(std::move(text), TextStyle{.size = 60, .shrink = shrink});
    }

    /// A card drawn at a third of its size, as a prize in flight is, whose words fade while they cannot be read.
    static kit::CardView& ShrunkCard(Node& parent, std::string name, float top) {
        Node& flying = parent.AddChild("Flying" + name, Place::Top(top, kit::CardWidth, kit::CardHeight));
        flying.Add<kit::ReadableWords>();
        flying.SetLocalScale(0.3f);
        return kit::Card(flying, {.name = std::move(name), .place = Place::Fill(), .title = "FLIP"});
    }
};

TEST(ScreenFaults, ACountOfFourDigitsNeedsItsThousandsMarks) {
    for (const char* bare : {"13738", "Total points: 13738", "14000PTS", "×10000"}) EXPECT_TRUE(HasBareCount(bare));
    for (const char* marked : {"13,738", "1.200 PTS", "×999", "02:59:57", "$14.99", "1/3"})
        EXPECT_FALSE(HasBareCount(marked)) << marked;
}

TEST(ScreenFaults, AMultiplierIsWrittenWithTheTimesSign) {
    for (const char* letter : {"X10", "X 300", "x3", "6X NOD", "Gold x1", "+X2"})
        EXPECT_TRUE(HasLetterMultiplier(letter));
    for (const char* sign : {"×10", "6× NOD", "XP 300", "MAX 10", "Box 2", "Xavi", "EXTRA", "X"})
        EXPECT_FALSE(HasLetterMultiplier(sign)) << sign;
}

TEST(ScreenFaults, APriceIsWrittenWithTheLanguagesDecimalMark) {
    for (const auto& [text, mark] : {std::pair{"$0.99", ","},
                                     {"US$ 0,99", "."},
                                     {"Buy for $14.99!", ","},
                                     {"$1,499.00", ","},
                                     {"$0.99 or US$ 4,99", ","}})
        EXPECT_TRUE(HasForeignPrice(text, mark)) << text << " in a language of " << mark;
    for (const auto& [text, mark] : {std::pair{"$0.99", "."},
                                     {"US$ 0,99", ","},
                                     {"US$ 1.499,00", ","},
                                     {"$15", ","},
                                     {"$", "."},
                                     {"10,000 coins", "."},
                                     {"$2,500", "."}})
        EXPECT_FALSE(HasForeignPrice(text, mark)) << text << " in a language of " << mark;
}

TEST_F(ScreenFaultsTest, FindsWhatAPlayerWouldSeeAsWrongAndPassesWhatIsFine) {
    Node& screen = Screen();
    Label(screen, "Fine", Place::Top(200, 600, 80), "10,000 coins");
    Label(screen, "PlayerName", Place::Top(300, 600, 80), "Player 372477");
    Label(screen, "Pack", Place::Top(400, 600, 80), "Coins 10000");
    Label(screen, "Wide", Place::Top(500, 200, 80), "FAR TOO LONG FOR ITS BOX", false);
    // Lines break between words only, so one word can still be too long for its box.
    Label(screen, "Unbroken", Place::Top(500, 200, 80), "UNBREAKABLE", false).style.wrap = true;
    Label(screen, "Crammed", Place::Top(600, 120, 80), "A NAME THAT SHRINKS TO NOTHING");
    Label(screen, "Edge", Place::TopLeft(-100, 700, 400, 80), "HULMA");
    Label(screen, "Parked", Place::TopLeft(-1000, 800, 400, 80), "WAITING OFF SCREEN");
    Label(screen, "Deal", Place::Top(900, 600, 80), "X10");
    driver.Step();
    const std::vector<std::string> faults = Find();
    ASSERT_EQ(faults.size(), 6u) << testing::PrintToString(faults);
    EXPECT_THAT(faults[0], HasSubstr("\"Coins 10000\" (Pack) has a count"));
    EXPECT_THAT(faults[1], HasSubstr("(Wide) overflows its box"));
    EXPECT_THAT(faults[2], HasSubstr("(Unbroken) overflows its box"));
    EXPECT_THAT(faults[3], HasSubstr("(Crammed) shrinks to"));
    EXPECT_THAT(faults[4], HasSubstr("(Edge) is cut by the screen's edge"));
    EXPECT_THAT(faults[5], HasSubstr("\"X10\" (Deal) writes a multiplier"));
}

TEST_F(ScreenFaultsTest, ATextKeepsToItsColumnAndToThePanelThatItStandsIn) {
    Node& screen = Screen();
    // Spaced so that the badge on one tile's corner stays clear of the captions that hang below the tile above.
    Node& column = kit::Column(screen, {.place = Place::TopLeft(300, 200, 150, 600), .spacing = 140});
    for (const char* caption : {"OK", "TOO LONG"}) {
        Node& tile = column.AddChild("Tile", Place::Size(128, 128));
        Label(tile, caption, Place::BottomBand(-40, 40, -100), caption, false);
        // A badge straddles the tile's corner where it is placed; a tag's plate is seen as far as it reaches.
        kit::Badge(tile, {.text = "3"});
    }
    kit::Tag(column.Child(0), {.name = "Clock", .place = Place::Bottom(-90, 0, 36), .text = "A WIDE CLOCK"});
    // A caption may hang below a tile, and so out of it, but a title inside a panel keeps to the panel.
    Node& tile = kit::Panel(screen, {.name = "Tile", .place = Place::TopLeft(600, 200, 128, 128)});
    Label(tile, "Hanging", Place::BottomBand(-60, 60, -100), "HANGS", false);
    Node& panel = kit::Panel(screen, {.place = Place::Top(1000, 300, 200)});
    Label(panel, "Title", Place::Centre(600, 80), "WIDE TITLE", false);
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("\"A WIDE CLOCK\" (Clock) runs past its column"),
                                    HasSubstr("\"TOO LONG\" (TOO LONG) runs past its column"),
                                    HasSubstr("\"WIDE TITLE\" (Title) runs past its box")));
}

TEST_F(ScreenFaultsTest, APointingHandLeavesWhatItPointsAtReadable) {
    Node& screen = Screen();
    // The hand hangs below its fingertip: over a clock just under it, and clear of a label above.
    Label(screen, "Clock", Place::TopLeft(330, 700, 100, 80), "45");
    AddTappingHand(screen, Place::TopLeft(340, 660, 0, 0));
    Label(screen, "Start", Place::TopLeft(730, 500, 100, 80), "GO");
    AddTappingHand(screen, Place::TopLeft(740, 660, 0, 0), 0.5f);
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("\"45\" (Clock) lies under a pointing hand")));
}

// Confetti falls behind the words of the screen it celebrates on: one drawn under it loses letters to its scraps, one
// beside its fall or drawn over it keeps them, and so does one on a screen drawn over the confetti's.
TEST_F(ScreenFaultsTest, ConfettiFallsBehindTheWordsItCelebrates) {
    Node& screen = Screen();
    Label(screen, "Badge", Place::TopLeft(100, 400, 500, 80), "NO MISS");
    Label(screen, "Aside", Place::TopLeft(100, 1400, 500, 80), "MAP");
    kit::Confetti(screen, {.place = Place::TopBand(200, 760)});
    Label(screen, "Headline", Place::TopLeft(100, 600, 500, 80), "WELL DONE!");
    Node& over = AddCanvas(Node::Create("Over"), kit::Order::Overlay).node();
    Label(over, "Over", Place::TopLeft(600, 400, 300, 80), "ALL PERFECT");
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("\"NO MISS\" (Badge) lies under the confetti")));

    // Confetti over all of a window falls from its very edges, behind a notch, and in front of all drawn before it.
    kit::Confetti(screen);
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("(Badge) lies under the confetti"), HasSubstr("(Aside) lies under"),
                                    HasSubstr("(Headline) lies under")));
}

TEST_F(ScreenFaultsTest, ABarOfProgressSaysHowFarItHasCome) {
    Node& screen = Screen();
    kit::Bar(screen, {.name = "Bare", .place = Place::Top(200, 600, 46), .value = 0.3f});
    kit::Bar(screen, {.name = "Counted", .place = Place::Top(300, 600, 46)}).SetProgress(3, 10);
    kit::Bar(screen, {.name = "Stars", .place = Place::Top(400, 600, 46), .stars = {0.3f, 0.6f, 0.9f}});
    kit::Bar(screen, {.name = "CountedAbove", .place = Place::Top(500, 600, 46), .counted = false});
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("Bare is a bar that carries no count")));
}

TEST_F(ScreenFaultsTest, ACardsNameplateCarriesWordsOrTheCardGoesWithoutOne) {
    Node& screen = Screen();
    kit::Card(screen, {.name = "Named", .place = Place::TopLeft(40, 200, 230, 300), .title = "FLIP"});
    kit::Card(screen, {.name = "Thumbnail", .place = Place::TopLeft(300, 200, 230, 300), .nameplate = false});
    kit::CardView& bare = kit::Card(screen, {.name = "Bare", .place = Place::TopLeft(560, 200, 230, 300), .level = 3});
    bare.title->node().SetActive(false);
    kit::CardView& levelled =
        kit::Card(screen, {.name = "Levelled", .place = Place::TopLeft(820, 200, 230, 300), .level = 3});
    kit::ShowLevelOnNameplate(levelled, 48);
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("Bare shows an empty nameplate")));

    // A card drawn too small for its nameplate gives the picture the room, and takes the nameplate back as it grows.
    kit::ShowNameplate(bare, false);
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty());
    kit::ShowNameplate(bare, true);
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("Bare shows an empty nameplate")));
}

TEST_F(ScreenFaultsTest, ANameplateWhoseWordsFadeWhileTheCardIsSmallIsNotEmpty) {
    Node& screen = Screen();
    kit::CardView& named = ShrunkCard(screen, "Named", 300);
    kit::CardView& untitled = ShrunkCard(screen, "Untitled", 900);
    untitled.title->node().SetActive(false);
    driver.Step();
    driver.Step();
    ASSERT_LT(named.title->node().GetOrAdd<Group>().alpha, 0.05f) << "the shrunk card's words are faded";
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("Untitled shows an empty nameplate")));
}

// A heading scrolled half past a list's top shows only its lower half, and a badge over the list's edge, as the status
// bar's level stands over the store's list, hides none of what shows until it reaches into the list.
TEST_F(ScreenFaultsTest, ABadgeOverTheScrolledAwayPartOfAHeadingHidesNothing) {
    Node& screen = Screen();
    Node& view = screen.AddChild("List", Place::TopBand(300, 800));
    view.Add<Clip>();
    ScrollView& list = view.Add<ScrollView>();
    list.content = view.AddChild("Content", Place::TopBand(0, 3000));
    Label(*list.content, "Heading", Place::TopLeft(40, 0, 300, 80), "GEMS");
    Node& badge = kit::Badge(screen, {.name = "Level", .place = Place::TopLeft(150, 236, 56, 56), .text = "3"}).node();
    driver.Step();
    list.ScrollBy({0, 40});
    driver.Step();
    // The list has only just moved: the heading that its top cuts passes by.
    EXPECT_THAT(Find(), IsEmpty());

    badge.SetPlacement(Place::TopLeft(150, 290, 56, 56));
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("\"GEMS\" (Heading) cut by its top"),
                                    HasSubstr("\"GEMS\" (Heading) lies under a badge")));
}

TEST_F(ScreenFaultsTest, ABadgeHungBelowACardLeavesItsNameReadable) {
    Node& screen = Screen();
    // The order badge hangs from the card's foot, as it does in the line-up: clear of a name on one line, over the
    // second line of one that wraps.
    for (const auto& [name, title, left] :
         {std::tuple{"OneLine", "FLIP", 40.f}, {"TwoLines", "ESTALO LATERAL", 400.f}}) {
        Node& holder = screen.AddChild(name, Place::TopLeft(left, 200, 290, 378));
        kit::Card(holder, {.place = Place::Fill(), .title = title});
        kit::Badge(holder, {.name = "Order", .place = Place::Bottom(-26, 56, 56), .text = "4"});
    }
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("\"ESTALO LATERAL\" (Title) lies under a badge")));

    kit::NameOnOneLine(*FindNode("TwoLines")->GetInChildren<kit::CardView>());
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty());
}

// The lesson's ring runs round its target, over the corner where a button's badge stands: the target's own badge waits
// while the ring is shown, and any other on the ring's line is a fault.
TEST_F(ScreenFaultsTest, NoBadgeStandsOnTheLessonsRing) {
    Node& screen = Screen();
    auto& target = kit::Button(screen, {.name = "Upgrade", .place = Place::Top(900, 600, 160), .text = "UPGRADE"});
    target.badge->node().SetActive(true);
    Node& cursor = ForwardTarget::Create(screen, target).node();
    driver.Step(0.5f);
    EXPECT_FALSE(target.badge->IsEnabled());
    EXPECT_THAT(Find(), IsEmpty());

    // A badge of another button, hung on the ring's corner.
    kit::Badge(screen, {.name = "Stray", .place = Place::TopRight(224, 884, 50, 50)});
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("(Stray) stands on the lesson's ring")));

    FindNode("Stray")->SetActive(false);
    cursor.SetActive(false);
    driver.Step();
    EXPECT_TRUE(target.badge->IsEnabled()) << "the badge comes back once the lesson has moved on";
}

TEST_F(ScreenFaultsTest, TwoWindowsAtOnceAreOneTooMany) {
    Node& screen = Screen();
    kit::Modal(screen, {.name = "First", .titleText = "ONE"});
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty());
    kit::Modal(screen, {.name = "Second", .titleText = "TWO"});
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("windows open at once: \"ONE\", \"TWO\"")));
}

TEST_F(ScreenFaultsTest, WindowsThatTakeTurnsAreTooManyEvenWhenOneCoversTheOther) {
    Node& screen = Screen();
    Node& season = screen.AddChild("Season", Place::Fill());
    kit::Scenery(season, kit::Backdrop::Menu);
    season.Add<kit::TakesTurns>().isScreen = true;
    Node& reveal = screen.AddChild("Reveal", Place::Fill());
    kit::Scenery(reveal, kit::Backdrop::Reveal);
    reveal.Add<kit::TakesTurns>();
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty());
    Node& announcement = screen.AddChild("Announcement", Place::Fill());
    kit::Scenery(announcement, kit::Backdrop::Reveal);
    announcement.Add<kit::TakesTurns>();
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("windows open at once: Reveal, Announcement")));
}

TEST_F(ScreenFaultsTest, AWindowOverAnAnnouncementIsOneTooManyButTheAlertIsNot) {
    Node& screen = Screen();
    Node& announcement = screen.AddChild("Announcement", Place::Fill());
    kit::Scenery(announcement, kit::Backdrop::Reveal);
    announcement.Add<kit::TakesTurns>();
    // A window that takes turns may hold a modal of its own: that is still one window.
    kit::Modal(announcement, {.name = "Inner", .titleText = "INNER"});
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty());
    Node& offer = kit::Modal(screen, {.name = "Offer", .titleText = "OFFER"}).root;
    driver.Step();
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("windows open at once: Announcement, \"OFFER\"")));
    offer.Destroy();
    AlertBox::Alert("Title", "Text");
    Settle();
    ASSERT_TRUE(AlertBox::ModalAlertIsOpen());
    EXPECT_THAT(Find(), IsEmpty());
}

// A match's winnings that still fly to the status bar once a window has opened cross its face, as the coins crossed the
// gift; the pictures that a window flies itself belong to it, and those that wait to set off are not yet seen.
TEST_F(ScreenFaultsTest, WinningsInFlightOverAWindowThatTakesTurnsAreOneWindowTooMany) {
    Node& screen = Screen();
    Node& gift = screen.AddChild("Gift", Place::Fill());
    kit::Scenery(gift, kit::Backdrop::Reveal);
    gift.Add<kit::TakesTurns>();
    const Vec2 size = ScreenShape::Size();
    const auto fly = [size](Node& parent, float delay) {
        JuicinessUtility::SpawnCoins({.amount = 5,
                                      .startPoint = {size * 0.5f, 0},
                                      .endPoint = {size * 0.9f, 0},
                                      .parent = parent,
                                      .initDelay = delay});
    };
    fly(gift, 0);
    fly(screen, 2);
    driver.Wait(0.5f);
    EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), IsEmpty());
    driver.Wait(2);
    EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), ElementsAre("Coin in flight", "Gift"));
    EXPECT_THAT(Find(), ElementsAre(HasSubstr("windows open at once: Coin in flight, Gift")));
    driver.Wait(2);
    EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), IsEmpty());
}

// The windows that open of their own accord as the game starts are among those that take turns, so that two of them at
// once, the gift over the question whether to rate the game as it was, are found, and so is one under another.
TEST_F(ScreenFaultsTest, TheRatingQuestionTheGiftAndTheLoginRewardTakeTurns) {
    Start();
    for (const char* window : {"RateGame", "ChristmasGiftInterstitial", "LoginRewardScreen", "Promo"}) {
        SCOPED_TRACE(window);
        Scenes::LoadAdditive(window);
        Settle();
        EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), IsEmpty());
        Scenes::LoadAdditive("RewardFeedbackScene");
        Settle();
        EXPECT_THAT(driving::ScreenFaults::WindowsAtOnce(), testing::Contains(window));
        Scenes::Unload("RewardFeedbackScene");
        Scenes::Unload(window);
        Settle();
    }
}

TEST_F(ScreenFaultsTest, AShadeReachesPastANotchAndAHomeBarToTheScreensEdge) {
    Node& screen = Screen();
    screen.AddChild("Short", Place::TopBand(0, 340)).Add<Shape>();
    Node& reaching = screen.AddChild("Reaching", Place::BottomBand(0, 340));
    reaching.Add<Shape>();
    reaching.Add<ScreenEdges>();
    screen.AddChild("Card", Place::Top(0, 300, 300)).Add<Shape>();
    // A sheet for effects, which paints a burst in its middle only.
    screen.AddChild("Effects", Place::Fill()).Add<Drawing>([](Painter& painter, Vec2 size) {
        painter.Box({size.x / 2 - 50, size.y / 2 - 50, 100, 100}, {.fill = Color::Hex(0xFFFFFF)});
    });
    // Bars keep their buttons to the safe area: the navigation bar's strip runs on under the home bar, this one's not.
    kit::NavigationBar(screen, {.tabs = {{.key = "MenuPlay", .icon = "soccer"}, {.key = "MenuStore", .icon = "cart"}}});
    Node& bar = screen.AddChild("Bar", Place::BottomBand(0, 180));
    bar.Add<Shape>();
    kit::Button(bar, {.text = "GO"});
    driver.Step();
    EXPECT_THAT(Find(), IsEmpty()) << "without a notch every edge is the screen's";
    ScreenShape::Fit({540, 1170});
    ScreenShape::SetSafePixels({.top = 66, .bottom = 34});
    driver.Step();
    EXPECT_THAT(Find(),
                ElementsAre(HasSubstr("Short stops at the safe edge"), HasSubstr("Bar stops at the safe edge")));
    ScreenShape::SetSafePixels({});
}

/// What a list is doing as it is looked at.
enum class Doing { Resting, Coasting, Dragged, SlidingOn, Entering, UnderAWindow };

struct ListCase {
    const char* what;
    /// Of the view, whose rows are 200 points tall and 40 apart from its top; and how far it is scrolled.
    float height = 920, scrolled = 0;
    /// Of a bar as wide as the screen drawn over the view's foot, as the menu's bar stands over a page, and of one over
    /// its top, as the status bar.
    float bar = 0, topBar = 0;
    Doing doing = Doing::Resting;
    /// The fault, or nothing.
    const char* cut = "";
};

// A list that the player can scroll comes to rest with the rows in sight whole: one cut by its foot, or by a bar drawn
// over its foot or its top, is a fault as it rests (one cut by its own top shows the list going on above), and not
// while it moves, slides on or comes in, nor under a window. A row's shadow past the edge and the list's bar of more
// are no row.
TEST_F(ScreenFaultsTest, AListRestsOnWholeRows) {
    const ListCase cases[] = {
        {.what = "whole rows, the last one's shadow past the foot"},
        {.what = "a row cut by the foot", .height = 1000, .cut = "the list List rests with Row4 cut by its foot"},
        {.what = "a row cut by its own top, the list going on above it", .scrolled = 40},
        {.what = "a row cut by a bar over the top",
         .scrolled = 40,
         .topBar = 100,
         .cut = "the list List rests with Row0 cut by the bar over its top (StatusBar)"},
        {.what = "a row cut by a bar over the foot",
         .height = 1000,
         .bar = 200,
         .cut = "the list List rests with Row3 cut by the bar over its foot (MenuBar)"},
        {.what = "whole rows above a bar over the foot", .height = 1000, .bar = 280},
        {.what = "coasting", .height = 1000, .doing = Doing::Coasting},
        {.what = "dragged", .height = 1000, .doing = Doing::Dragged},
        {.what = "sliding on", .height = 1000, .doing = Doing::SlidingOn},
        {.what = "its rows coming in", .height = 1000, .doing = Doing::Entering},
        {.what = "under a window", .height = 1000, .doing = Doing::UnderAWindow},
    };
    for (const ListCase& test : cases) {
        SCOPED_TRACE(test.what);
        Node& screen = Screen();
        const kit::ScrollParts list = kit::ScrollList(screen, {.place = Place::TopBand(300, test.height),
                                                               .spacing = 40,
                                                               .padding = Padding::All(0),
                                                               .showsMoreBelow = true});
        for (int row = 0; row < 12; ++row)
            kit::Panel(list.content, {.name = Format("Row{0}", row), .place = Place::Size(0, 200)});
        if (test.bar > 0)
            screen.AddChild("MenuBar", Place::TopBand(300 + test.height - test.bar, test.bar)).Add<Shape>();
        if (test.topBar > 0) screen.AddChild("StatusBar", Place::TopBand(300, test.topBar)).Add<Shape>();
        driver.Step();
        list.view.ScrollBy({0, test.scrolled});
        driver.Step();
        driver.Step();
        const Vec2 middle = list.view.node().WorldBounds().Centre();
        switch (test.doing) {
            case Doing::Resting: break;
            case Doing::Coasting: driver.DragBetween(middle, middle + Vec2{0, 300}, 0.1f); break;
            case Doing::Dragged:
                Input::FeedPress(middle);
                driver.Step();
                Input::FeedMove(middle + Vec2{0, 100});
                driver.Step();
                break;
            case Doing::SlidingOn:
                list.view.ScrollBy({0, 10});
                driver.Step();
                break;
            case Doing::Entering:
                kit::Stagger(list.content);
                driver.Step();
                break;
            case Doing::UnderAWindow:
                kit::Modal(screen, {.name = "Window", .titleText = "ONE"});
                driver.Step();
                driver.Step();
                break;
        }
        const std::vector<std::string> faults = Find();
        if (*test.cut)
            EXPECT_THAT(faults, ElementsAre(HasSubstr(test.cut)));
        else
            EXPECT_THAT(faults, IsEmpty());
        if (test.doing == Doing::Dragged) Input::FeedRelease(middle + Vec2{0, 100});
    }
}

// A list's bar of more keeps clear of its rows, as the kit's lists keep it whatever padding they ask for, where the
// bar stood two points from the rows' right edge and read as an edge of theirs.
TEST_F(ScreenFaultsTest, AListsBarOfMoreStandsClearOfItsRows) {
    struct BarCase {
        const char* what;
        std::optional<float> rightPadding;
        const char* fault = "";
    };
    const BarCase cases[] = {
        {.what = "the kit's padding, asked for as 12"},
        {.what = "rows reaching two points from the bar",
         .rightPadding = 12,
         .fault = "the list List's bar of more stands 2 points from its row Row0"},
        {.what = "rows reaching under the bar", .rightPadding = 0, .fault = "stands -10 points from its row Row0"},
    };
    for (const BarCase& test : cases) {
        SCOPED_TRACE(test.what);
        Node& screen = Screen();
        const kit::ScrollParts list =
            kit::ScrollList(screen, {.place = Place::TopBand(300, 950), .spacing = 40, .showsMoreBelow = true});
        for (int row = 0; row < 12; ++row)
            kit::Panel(list.content, {.name = Format("Row{0}", row), .place = Place::Size(0, 200)});
        if (test.rightPadding) list.content.Get<StackLayout>()->style.padding.right = *test.rightPadding;
        for (int frame = 0; frame < 3; ++frame) driver.Step();
        const std::vector<std::string> faults = Find();
        if (*test.fault)
            EXPECT_THAT(faults, ElementsAre(HasSubstr(test.fault)));
        else
            EXPECT_THAT(faults, IsEmpty());
    }
}

/// How far down the screen a text's letters reach, in points from the top.
float InkFoot(Text& text) {
    return ScreenShape::Size().y - text.WorldInk().min.y;
}

// The tallest band that shows nothing but backdrops: a panel as large as half the screen or more is a frame round what
// it holds, not something shown, so the band runs down through it from the title to the button until rows fill it. A
// text shows its letters, not its box: the band begins under the title's letters, above the foot of its box.
TEST_F(ScreenFaultsTest, TheTallestEmptyBandRunsThroughAPanelThatItsRowsLeaveEmpty) {
    Node& screen = Screen();
    Text& title = Label(screen, "Title", Place::TopBand(40, 120), "TITLE");
    kit::Button(screen, {.name = "Go", .place = Place::Bottom(40, 400, 140), .text = "GO"});
    Node& panel = screen.AddChild("Panel", Place::Fill(40, 200, 40, 220));
    panel.Add<Shape>();
    driver.Step();
    std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->top, InkFoot(title), 1);
    EXPECT_LT(band->top, 160 - 10) << "the empty foot of the title's box counts as shown";
    EXPECT_NEAR(band->bottom, ScreenHeight - 180, 1);
    EXPECT_NEAR(band->share, (ScreenHeight - 180 - InkFoot(title)) / ScreenHeight, 0.01f);

    for (int row = 0; row < 8; ++row) panel.AddChild("Row", Place::TopBand(row * 186.0f, 170, 20)).Add<Shape>();
    driver.Step();
    band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_LT(band->share, 0.05f);
}

// What a canvas drawn over the screen shows counts, though its parts take no touches and the screen's backdrop below
// takes them, as the coach's words over a dimmed screen, where they counted as hidden by that backdrop.
TEST_F(ScreenFaultsTest, WhatACanvasAboveShowsCountsThoughTheScreenBelowTakesItsTouches) {
    Node& screen = Screen();
    Node& over = screen.AddChild("Over", Place::Fill());
    AddCanvas(over, screen.Get<Canvas>()->order + 1);
    for (int row = 0; row < 10; ++row) over.AddChild("Row", Place::TopBand(row * 192.0f, 170, 60)).Add<Shape>();
    driver.Step();
    const std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_LT(band->share, 0.05f) << "from " << band->top << " to " << band->bottom;
}

// What a canvas drawn over the screen hides under an opaque curtain, as a mini-game's card hides the match's HUD,
// shows nothing; under a scrim that lets it through, it still shows.
TEST_F(ScreenFaultsTest, WhatAnOpaqueCurtainHidesLeavesTheBandEmpty) {
    Node& screen = Screen();
    // As in a match, whose HUD takes no touches where it shows nothing, and the curtain none either.
    screen.FindChild("Backdrop")->Get<Drawing>()->catchesTouches = false;
    for (int row = 0; row < 8; ++row) screen.AddChild("Row", Place::TopBand(200 + row * 186.0f, 170, 60)).Add<Shape>();
    Node& over = screen.AddChild("Over", Place::Fill());
    AddCanvas(over, screen.Get<Canvas>()->order + 1);
    Shape& curtain = over.AddChild("Curtain", Place::Fill()).Add<Shape>(ShapeStyle{.fill = kit::Night});
    Text& title = Label(over, "Title", Place::TopBand(40, 120), "TITLE");
    driver.Step();
    std::optional<driving::EmptyBands::Band> band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->top, InkFoot(title), 1);
    EXPECT_NEAR(band->bottom, ScreenHeight, 1);

    curtain.color.a = 0.72f;
    driver.Step();
    band = driving::EmptyBands::Tallest();
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->top, 200 + 7 * 186 + 170, 1) << "the rows show through the scrim down to the last";
}

} // namespace
} // namespace QovGameLogic
