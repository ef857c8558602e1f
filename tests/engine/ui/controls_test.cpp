/*
 * Drives the UI controls through fed input and stepped frames, then checks where nodes end up and
 * how many clicks arrive. Positions are in points counted from the bottom left, and most expected
 * numbers rest on a canvas 1080 points wide and 1920 tall, which a 540 by 960 screen gives. Input
 * and screen changes take effect when frames are stepped, so a test feeds first, steps next and
 * reads last. The grid and column tests skip the frames and ask for the arrangement directly.
 */
#include <gmock/gmock.h>

#include "engine/core/screen_shape.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "support/frames.h"
#include "support/test_owner.h"

namespace nd {
namespace {

using namespace testing_support;

// Holds one canvas and one click counter for a test. The screen's shape lives outside the fixture,
// and nothing here resets it, so a test that changes it must put 540 by 960 back.
class Controls : public testing::Test {
protected:
    // Buttons made here share one counter, so a test learns how many clicks landed but not which
    // button took them.
    Button& AddButton(Node& parent, const Placement& placement) {
        Button& button = parent.AddChild("button", placement).Add<Button>();
        button.onClick.Add(&listening, [this] { ++clicks; });
        return button;
    }
    /// A list a thousand points tall across the top of the screen, of rows that are buttons 300 points tall.
    ScrollView& AddList(int rows) {
        Node& view = screen.AddChild("list", Place::TopBand(0, 1000));
        view.Add<Clip>();
        ScrollView& list = view.Add<ScrollView>();
        // The content starts with no height and grows to fit its rows. With its pivot at the top
        // it grows downward, so the first row stays at the list's top.
        list.content = view.AddChild("content", Place::TopBand(0, 0).Pivot(0.5f, 1));
        // Rows are added with a width of 0, and stretching across is what gives them an area to
        // tap.
        list.content->Add<StackLayout>(StackStyle{.across = Justify::Stretch, .fitsContent = true});
        for (int row = 0; row < rows; ++row) AddButton(*list.content, Place::Size(0, 300));
        return list;
    }
    // Press and release are both fed before a frame runs, so a click shows in the counter after
    // the next step.
    static void FeedTap(Vec2 point) {
        Input::FeedPress(point);
        Input::FeedRelease(point);
    }

    Node& screen = AddCanvas(Node::Create("screen")).node();
    int clicks = 0;
    TestOwner listening;
};

TEST_F(Controls, ACanvasFollowsTheScreensShapeAndItsEdgesCarryWhatHangsOnThem) {
    Node& corner = screen.AddChild("corner", Place::TopRight(20, 30, 100, 100));
    Node& middle = screen.AddChild("middle", Place::Centre(200, 200));
    ScreenShape::Fit({1080, 2340});
    StepFrames(1);
    EXPECT_EQ(screen.Size(), Vec2(1080, 2340));
    EXPECT_EQ(corner.WorldBounds().max, Vec2(1060, 2310));
    EXPECT_EQ(middle.WorldBounds().Centre(), Vec2(540, 1170));
    AddButton(corner, Place::Fill());
    // The corner spans 960 to 1060 across and 2210 to 2310 up, so this is the middle of its
    // button.
    FeedTap({1010, 2260});
    StepFrames(1);
    EXPECT_EQ(clicks, 1);

    ScreenShape::Fit({540, 960});
    StepFrames(1);
    // The canvas is still 1080 wide but now 1920 tall, so the same node's top moves to 1920 - 30 =
    // 1890.
    EXPECT_EQ(corner.WorldBounds().max, Vec2(1060, 1890));
}

TEST_F(Controls, ABandKeepsItsOwnMarginOnEachSideOfAnyWidth) {
    Node& band = screen.AddChild("band", Place::TopBand(10, 40, 30, 70));
    for (const glm::ivec2 shape : {glm::ivec2{540, 960}, glm::ivec2{1536, 2048}}) {
        ScreenShape::Fit(shape);
        StepFrames(1);
        // The band begins 10 below the top and is 40 tall, so its bottom lies 50 below the top; 30
        // and 70 are its left and right margins.
        EXPECT_EQ(band.WorldBounds().min, Vec2(30, screen.Size().y - 50)) << shape.x;
        EXPECT_EQ(band.WorldBounds().max, Vec2(screen.Size().x - 70, screen.Size().y - 10)) << shape.x;
    }
    ScreenShape::Fit({540, 960});
}

TEST_F(Controls, ANotchMovesWhatHangsOnTheEdgesButBackdropsReachThem) {
    Node& corner = screen.AddChild("corner", Place::TopLeft(20, 30, 100, 100));
    Node& backdrop = screen.AddChild("backdrop", Place::Fill());
    backdrop.Add<ScreenEdges>();
    Node& shade = screen.AddChild("shade", Place::TopBand(0, 340));
    shade.Add<ScreenEdges>();
    Node& card = screen.AddChild("card", Place::Centre(300, 300));
    card.Add<ScreenEdges>();
    ScreenShape::Fit({540, 1170});
    // Safe insets are given in pixels. Here 540 pixels show 1080 points, so the 60 at the top take
    // 120 points.
    ScreenShape::SetSafePixels({.top = 60, .bottom = 30});
    StepFrames(1);
    EXPECT_EQ(corner.WorldBounds().min, Vec2(20, 2340 - 120 - 30 - 100));
    EXPECT_EQ(backdrop.WorldBounds().min, Vec2(0, 0));
    EXPECT_EQ(backdrop.WorldBounds().max, Vec2(1080, 2340));
    // The shade's lower edge hangs 340 below the notch while its upper edge reaches the screen's
    // top, which makes it 460 tall.
    EXPECT_EQ(shade.WorldBounds().min, Vec2(0, 2340 - 120 - 340));
    EXPECT_EQ(shade.WorldBounds().max, Vec2(1080, 2340));
    EXPECT_EQ(card.Size(), Vec2(300, 300)) << "what lies on no side stays as it was";

    // Without insets the shade must shrink back to 340, which shows that its growth is worked out
    // anew and not added up.
    ScreenShape::SetSafePixels({});
    ScreenShape::Fit({540, 960});
    StepFrames(1);
    EXPECT_EQ(shade.WorldBounds().min, Vec2(0, 1920 - 340));
}

TEST_F(Controls, TwoTapsWithinOneFrameAreTwoClicksUnlessAHigherCanvasBlocksThem) {
    AddButton(screen, Place::TopLeft(100, 100, 200, 100));
    FeedTap({150, 1750});
    FeedTap({150, 1750});
    // The button covers 1720 to 1820 in height, so this third tap falls below it and must not
    // count.
    FeedTap({150, 1700});
    StepFrames(3);
    EXPECT_EQ(clicks, 2);

    // A bare control on a canvas of higher order has no click handler, yet it must keep the tap
    // from the button below.
    AddCanvas(Node::Create("cover"), 1).node().Add<Control>();
    FeedTap({150, 1750});
    StepFrames();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ADragThatBeginsOnAButtonScrollsAndDoesNotClick) {
    ScrollView& list = AddList(10);
    StepFrames();
    EXPECT_EQ(list.VerticalPosition(), 1);

    Input::FeedPress({500, 1000});
    // Ten rows make 3000 points in a view of 1000, which leaves 2000 to scroll. The finger covers
    // at most 900, and the list's own motion after the release must do the rest.
    Input::FeedMove({500, 1900});
    StepFrames();
    Input::FeedRelease({500, 1900});
    StepSeconds(4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(list.VerticalPosition(), 0, 1e-3);
    EXPECT_NEAR(list.content->Child(9).WorldBounds().min.y, 920, 1);

    list.SetVerticalPosition(1);
    // Back at the top, the fourth row spans 720 to 1020, but the list ends at 920. The point lies
    // on the row's button and outside the clip.
    FeedTap({500, 800});
    StepFrames();
    EXPECT_EQ(clicks, 0) << "rows are clipped below the list";
}

// A finger that stops on a list and rests there before it lifts leaves the list where it stopped, however slowly the
// frames come: a busy phone that draws a few of them a second sees the whole rest in one or two.
TEST_F(Controls, AListLetGoAfterTheFingerRestedStaysWhereTheFingerLeftIt) {
    for (const float frame : {1.0f / 60, 0.12f, 0.3f}) {
        ScrollView& list = AddList(20);
        StepFrames();
        const auto top = [&list] { return list.content->WorldBounds().max.y; };
        // 600 points up over half a second, then still for a third of one.
        Input::FeedPress({500, 1000});
        // The clamp stops the finger at exactly 1600, where it is later released, whatever the
        // frame length. Frames of 0.3 s feed 1360 and then 1600.
        for (float gone = 0; gone < 0.5f; gone += frame) {
            Input::FeedMove({500, 1000 + 600 * std::min((gone + frame) / 0.5f, 1.0f)});
            Application::Step(frame);
        }
        for (float rested = 0; rested < 0.3f; rested += frame) Application::Step(frame);
        // Read before the release, so any drift afterwards shows as a difference. Twenty rows
        // leave 5000 points to scroll, so the list's end cannot hide a drift by stopping it.
        const float left = top();
        Input::FeedRelease({500, 1600});
        for (float after = 0; after < 4; after += frame) Application::Step(frame);
        EXPECT_NEAR(top(), left, 1) << "frames of " << frame << " s";
        // The next frame length needs a list of its own, with no earlier one left at the same
        // place to take the finger.
        list.node().Destroy();
        StepFrames();
    }
}

TEST_F(Controls, RoomPastAListsEndLetsItsLastRowComeUpAndGoesWhenTakenBack) {
    ScrollView& list = AddList(4);
    StepFrames();
    const Node& last = list.content->Child(3);
    const auto lastBottom = [&last] { return last.WorldBounds().min.y; };

    // Four rows overrun the view by 200 points, so a request for 1000 must stop at 200.
    list.ScrollBy({0, 1000});
    StepFrames();
    EXPECT_NEAR(lastBottom(), 920, 1) << "at the end, the last row stands at the list's bottom";

    list.endRoom = {0, 400};
    list.ScrollBy({0, 1000});
    StepFrames();
    EXPECT_NEAR(lastBottom(), 1320, 1) << "the room lets it come up above what stands over the bottom";

    list.endRoom = {0, 0};
    StepSeconds(1);
    EXPECT_NEAR(lastBottom(), 920, 1) << "and the list goes back to its end once the room is taken back";
}

TEST_F(Controls, LayoutsCloseTheGapOfADestroyedOrHiddenChildAtOnce) {
    Node& grid = screen.AddChild("grid", Place::TopLeft(0, 0, 330, 0).Pivot(0, 1));
    grid.Add<GridLayout>(GridStyle{.cellSize = {100, 50}, .spacing = {10, 10}, .across = Justify::Start});
    for (int cell = 0; cell < 6; ++cell) grid.AddChild("cell");
    grid.Child(0).Destroy();
    grid.Child(1).SetActive(false);
    Layout::ArrangeNow(grid);
    // Three columns fit in 330, as 3 * 100 + 2 * 10 = 320. The four cells left fill one row and
    // begin a second, 50 + 10 + 50 tall.
    EXPECT_EQ(grid.Size().y, 110);
    // The destroyed cell still holds its index here, so 5 names the last cell, which stands alone
    // at the start of the second row.
    EXPECT_EQ(grid.Child(5).WorldBounds().min, Vec2(0, 1810));
}

// Stretched, a grid of a given number of columns widens its cells to fill a wider node, and keeps them whole in a
// narrower one.
TEST_F(Controls, AStretchedGridWidensItsCellsToItsWidthAndNeverNarrowsThem) {
    // Two columns share the width less one gap: (330 - 10) / 2 = 160. In 150 that would be 70, so
    // the cells stay at 100 and overrun the node.
    for (const auto& [width, cell] : {std::pair{330.0f, 160.0f}, {150.0f, 100.0f}}) {
        Node& grid = screen.AddChild("grid", Place::TopLeft(0, 0, width, 0).Pivot(0, 1));
        grid.Add<GridLayout>(
            GridStyle{.cellSize = {100, 50}, .spacing = {10, 10}, .columns = 2, .across = Justify::Stretch});
        for (int index = 0; index < 3; ++index) grid.AddChild("cell");
        Layout::ArrangeNow(grid);
        EXPECT_EQ(grid.Child(1).WorldBounds().Size(), Vec2(cell, 50)) << width;
        EXPECT_EQ(grid.Child(1).WorldBounds().min.x, cell + 10) << width;
        EXPECT_EQ(grid.Child(2).WorldBounds().min, Vec2(0, 1920 - 110)) << width;
        grid.Destroy();
    }
}

// Asked to, a grid stands a short last row in the middle of the block, on the pitch of the rows above it; a full last
// row stays where it is.
TEST_F(Controls, AGridCentresAShortLastRowWhenAsked) {
    // Three columns make a block 320 wide. Two left over take 210 and start at (320 - 210) / 2 =
    // 55; one starts at 110. Centring in the node's 330 would give 60 for two.
    for (const auto& [count, left] : {std::pair{5, 55.0f}, {4, 110.0f}, {6, 0.0f}}) {
        Node& grid = screen.AddChild("grid", Place::TopLeft(0, 0, 330, 0).Pivot(0, 1));
        grid.Add<GridLayout>(GridStyle{.cellSize = {100, 50},
                                       .spacing = {10, 10},
                                       .columns = 3,
                                       .across = Justify::Start,
                                       .centresShortRow = true});
        for (int index = 0; index < count; ++index) grid.AddChild("cell");
        Layout::ArrangeNow(grid);
        EXPECT_EQ(grid.Child(1).WorldBounds().min.x, 110) << count << ": a full row moved";
        EXPECT_EQ(grid.Child(3).WorldBounds().min.x, left) << count;
        grid.Destroy();
    }
}

TEST_F(Controls, AColumnLeavesRoomForWhatHangsBelowAChildAndNarrowsItsSpacingToFit) {
    Node& column = screen.AddChild("column", Place::TopLeft(0, 0, 100, 600));
    column.Add<StackLayout>(StackStyle{.spacing = 100, .narrows = true});
    for (int cell = 0; cell < 4; ++cell) column.AddChild("cell", Place::Size(100, 100));
    column.Child(1).Add<LayoutItem>().after = 40;
    const auto top = [&](int cell) { return 1920 - column.Child(cell).WorldBounds().max.y; };

    Layout::ArrangeNow(column);
    // At the asked 100, the column would need 400 + 40 + 300 = 740 points. The 160 left beside the
    // cells and the extra room is split over three gaps, about 53.3 each.
    const float spacing = (600 - 4 * 100 - 40) / 3.0f;
    EXPECT_NEAR(top(1), 100 + spacing, 1e-3);
    EXPECT_NEAR(top(2), 200 + 40 + 2 * spacing, 1e-3);
    EXPECT_NEAR(top(3) + 100, 600, 1e-3) << "the last child ends where the column does";

    // Three cells need 300 + 40 + 200 = 540 of the 600 points, so nothing has to narrow.
    column.Child(2).SetActive(false);
    Layout::ArrangeNow(column);
    EXPECT_NEAR(top(3), 200 + 40 + 2 * 100, 1e-3) << "with room to spare the spacing is as asked";
}

TEST_F(Controls, AFieldEditsByCharacterWithinItsLimit) {
    InputField& field = screen.AddChild("name", Place::Fill()).Add<InputField>();
    field.characterLimit = 4;
    std::string submitted;
    const TestOwner typing;
    field.onEndEdit.Add(&typing, [&](const std::string& text) { submitted = text; });
    FeedTap({10, 10});
    // The limit counts characters and not bytes: "José" is kept, though it takes five bytes in
    // UTF-8. Backspace then removes the whole "é", which leaves room for one more character.
    Input::FeedText("Joséphine");
    Input::FeedKey(Key::Backspace, true);
    Input::FeedText("ã");
    Input::FeedKey(Key::Enter, true);
    StepFrames(4);
    EXPECT_EQ(submitted, "Josã");
}

} // namespace
} // namespace nd
