#include "game/kit/views/grows_into_room.h"

#include <gtest/gtest.h>

#include "game/kit/kit.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

using testing_support::StepFrames;

struct Grown {
    float scale, roomHeight;
};

/// A block of that size in a room of that size, after a frame.
Grown Grow(Vec2 room, Vec2 block, kit::Growth growth) {
    Node& slot = kit::Screen(Scenes::Active()).AddChild("Room", Place::TopLeft(0, 0, room.x, room.y));
    Node& held = slot.AddChild("Block", Place::Centre(block.x, block.y));
    slot.Add<kit::GrowsIntoRoom>().Hold(held, std::move(growth));
    StepFrames();
    return {held.LocalScale().x, slot.Size().y};
}

TEST(GrowsIntoRoom, TakesItsSharesOfTheRoomUpToItsLimitAndNeverLess) {
    struct Case {
        const char* what;
        Vec2 room, block;
        kit::Growth growth;
        Grown grown;
    };
    const Case cases[] = {
        {"by the width alone, however short the room", {1500, 100}, {1000, 500}, {}, {1.5f, 100}},
        {"the width's share", {1500, 100}, {1000, 500}, {.share = {0.9f, 0}}, {1.35f, 100}},
        {"the height's share bounds it first", {2000, 1000}, {1000, 500}, {.share = {1, 0.88f}}, {1.76f, 1000}},
        {"the width bounds it first", {1080, 2000}, {1000, 1000}, {.share = {1, 0.88f}}, {1.08f, 2000}},
        {"no further than its limit", {2000, 1000}, {1000, 500}, {.share = {1, 0.88f}, .largest = 1.3f}, {1.3f, 1000}},
        {"never smaller than laid out", {800, 300}, {1000, 500}, {.share = {1, 1}}, {1, 300}},
        {"the room as tall as the block is drawn", {1500, 100}, {1000, 500}, {.roomFollowsHeight = true}, {1.5f, 750}},
        {"measured where its placement does not say",
         {1500, 100},
         {1500, 100},
         {.roomFollowsHeight = true,
          .laidOut =
              [](const Node&) {
                  return Vec2{500, 200};
              }},
         {3, 600}},
    };
    for (const auto& [what, room, block, growth, expected] : cases) {
        const Grown grown = Grow(room, block, growth);
        EXPECT_FLOAT_EQ(grown.scale, expected.scale) << what;
        EXPECT_FLOAT_EQ(grown.roomHeight, expected.roomHeight) << what;
    }
}

TEST(GrowsIntoRoom, TakesNoPlaceInAColumnWhileNoneOfTheBlockShows) {
    Node& column =
        kit::Column(kit::Screen(Scenes::Active()), {.place = Place::TopLeft(0, 0, 1000, 2000), .spacing = 0});
    Node& slot = column.AddChild("Slot", kit::FullWidth(column, 0));
    Node& block = slot.AddChild("Block", Place::Top(0, 500, 100).Pivot(0.5f, 1));
    Node& tile = block.AddChild("Tile", Place::Fill());
    tile.SetActive(false);
    slot.Add<kit::GrowsIntoRoom>().Hold(block, {.roomFollowsHeight = true, .noRoomWhileHidden = true});
    Node& below = column.AddChild("Below", kit::FullWidth(column, 50));
    // The column arranges its items before the slot knows whether it shows: it follows a frame later.
    StepFrames(2);
    const float top = below.WorldBounds().max.y;
    tile.SetActive(true);
    StepFrames(2);
    EXPECT_FLOAT_EQ(slot.Size().y, 200) << "twice as wide, twice as tall";
    EXPECT_FLOAT_EQ(top - below.WorldBounds().max.y, 200) << "what follows makes room for the slot";
    tile.SetActive(false);
    StepFrames(2);
    EXPECT_FLOAT_EQ(below.WorldBounds().max.y, top);
}

// A grid that spans a wider room widens its cells as far as they may, and its gaps by the rest.
TEST(GrowsIntoRoom, AGridThatSpansTheRoomWidensItsCellsBeforeItsGaps) {
    struct Case {
        const char* what;
        float widerCells;
        /// A cell's width and the gap between two.
        float cell, gap;
    };
    // Three cells of 100 with gaps of 10, 320 in all, in a room of 500.
    const Case cases[] = {{"the gaps alone", 0, 100, 100},
                          {"the cells as far as they widen", 0.2f, 120, 70},
                          {"the cells, the gaps kept", 1, 160, 10}};
    for (const auto& [what, widerCells, cell, gap] : cases) {
        Node& room = kit::Screen(Scenes::Active()).AddChild("Room", Place::TopLeft(0, 0, 500, 1000));
        Node& grid = kit::Grid(room, {.place = Place::Top(0, 320, 0).Pivot(0.5f, 1),
                                      .cell = {100, 100},
                                      .spacing = {10, 10},
                                      .columns = 3,
                                      .padding = {}});
        for (int index = 0; index < 3; ++index) grid.AddChild("Cell", Place::Size(100, 100));
        room.Add<kit::GrowsIntoRoom>().Hold(grid, {.largest = 1, .spansRoom = true, .widerCells = widerCells});
        StepFrames();
        const Bounds2 first = grid.Children()[0]->WorldBounds(), second = grid.Children()[1]->WorldBounds();
        EXPECT_NEAR(first.Size().x, cell, 0.5f) << what;
        EXPECT_NEAR(second.min.x - first.max.x, gap, 0.5f) << what;
        EXPECT_NEAR(grid.Children()[2]->WorldBounds().max.x - first.min.x, 500, 0.5f) << what << ": the row's span";
        room.Destroy();
    }
}

// A column that the width holds back spreads its rows over the room, each gap and the bands above and below its rows
// taking an even part of the height that it leaves; one that fills its share of the height keeps its gaps.
TEST(GrowsIntoRoom, AColumnHeldBackByTheWidthSharesTheHeightAmongItsGaps) {
    struct Case {
        const char* what;
        Vec2 room;
        /// Of the height left, drawn; and the gap between the rows.
        float part, gap;
    };
    // Rows of 100 and a gap of 20, 220 in all: twice as large, 440, in the narrow room, which leaves 560.
    const Case cases[] = {{"held back by the width", {200, 1000}, 560.0f / 3, 40 + 560.0f / 3},
                          {"by the height", {1000, 500}, 0, 20 * 400.0f / 220}};
    for (const auto& [what, size, part, gap] : cases) {
        Node& room = kit::Screen(Scenes::Active()).AddChild("Room", Place::TopLeft(0, 0, size.x, size.y));
        Node& column = kit::Column(room, {.place = Place::Fill(), .spacing = 20, .along = Justify::Centre});
        Node& top = column.AddChild("Top", Place::Size(100, 100));
        Node& bottom = column.AddChild("Bottom", Place::Size(100, 100));
        room.Add<kit::GrowsIntoRoom>().Hold(column,
                                            {.share = {1, 0.8f}, .sharesHeight = true, .laidOut = [](const Node&) {
                                                 return Vec2{100, 220};
                                             }});
        StepFrames();
        const Bounds2 shown = room.WorldBounds(), first = top.WorldBounds(), second = bottom.WorldBounds();
        EXPECT_NEAR(first.min.y - second.max.y, gap, 0.5f) << what;
        if (part > 0) {
            EXPECT_NEAR(shown.max.y - first.max.y, part, 0.5f) << what << ": above";
            EXPECT_NEAR(second.min.y - shown.min.y, part, 0.5f) << what << ": below";
        }
        room.Destroy();
    }
}

} // namespace
} // namespace QovGameLogic
