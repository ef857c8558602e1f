/*
 * Turns distances read inward from an edge into anchors, pivot, position and size, with y up. The
 * corner and edge builders go through HungOn, which hangs the rectangle by its own matching corner
 * or edge and then moves the pivot to the centre. The bands take such an edge placement and
 * stretch its anchors across the parent's width.
 */
#include "engine/scene/placement.h"

namespace nd {

Placement Placement::Pivot(float x, float y) const {
    Placement moved = *this;
    moved.pivot = {x, y};
    // The position leads to the pivot, so it moves by as much as the pivot does, or the rectangle
    // would shift. TopLeft(10, 20, 100, 40) hangs at pivot (0, 1) and position (10, -20); the
    // change of (0.5, -0.5) times the size adds (50, -20), which gives (60, -40).
    moved.position += (moved.pivot - pivot) * size;
    return moved;
}

namespace Place {
namespace {

Placement HungOn(Vec2 anchor, Vec2 offset, Vec2 size) {
    return Placement{.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size}.Pivot(
        0.5f, 0.5f);
}

// Once the anchors span the parent, size.x no longer means a width but what is added to the
// parent's width.
Placement FullWidth(Placement placement) {
    placement.anchorMin.x = 0;
    placement.anchorMax.x = 1;
    return placement;
}

} // namespace

Placement Fill(float inset) {
    return Fill(inset, inset, inset, inset);
}

Placement Fill(float left, float top, float right, float bottom) {
    // In a parent 200 wide, Fill(10, 0, 30, 0) gives size.x -40 and position.x -10: a width of 160
    // about 90, so from 10 to 170.
    return {.anchorMin = {0, 0},
            .anchorMax = {1, 1},
            .position = {(left - right) / 2, (bottom - top) / 2},
            .size = {-left - right, -top - bottom}};
}

Placement Centre(float width, float height) {
    return {.size = {width, height}};
}

Placement Centre(float right, float down, float width, float height) {
    return {.position = {right, -down}, .size = {width, height}};
}

Placement Size(float width, float height) {
    return Centre(width, height);
}

Placement TopLeft(float left, float top, float width, float height) {
    return HungOn({0, 1}, {left, -top}, {width, height});
}

Placement TopRight(float right, float top, float width, float height) {
    return HungOn({1, 1}, {-right, -top}, {width, height});
}

Placement BottomLeft(float left, float bottom, float width, float height) {
    return HungOn({0, 0}, {left, bottom}, {width, height});
}

Placement BottomRight(float right, float bottom, float width, float height) {
    return HungOn({1, 0}, {-right, bottom}, {width, height});
}

Placement Top(float top, float width, float height) {
    return HungOn({0.5f, 1}, {0, -top}, {width, height});
}

Placement Bottom(float bottom, float width, float height) {
    return HungOn({0.5f, 0}, {0, bottom}, {width, height});
}

Placement Left(float left, float width, float height) {
    return HungOn({0, 0.5f}, {left, 0}, {width, height});
}

Placement Right(float right, float width, float height) {
    return HungOn({1, 0.5f}, {-right, 0}, {width, height});
}

Placement TopBand(float top, float height, float margin) {
    // The negative width is the margin taken off both sides. Top already hangs at x 0.5, so moving
    // its pivot leaves position.x at 0 whatever the width.
    return FullWidth(Top(top, -2 * margin, height));
}

Placement TopBand(float top, float height, float left, float right) {
    Placement band = TopBand(top, height);
    band.position.x = (left - right) / 2;
    band.size.x = -left - right;
    return band;
}

Placement BottomBand(float bottom, float height, float margin) {
    return FullWidth(Bottom(bottom, -2 * margin, height));
}

} // namespace Place
} // namespace nd
