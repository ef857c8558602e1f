/*
 * Draws a stroke with spokes from its mean point, and measures its spread and turning. Paint
 * refreshes the shared vCenter itself, while the radius and angle it prints are those of the last
 * ComputeStats call. Both leave everything as it was for fewer than two points.
 */
#include "devtools/overlays/lines.h"

#include <cmath>
#include <numeric>

#include "engine/paint/painter.h"
#include "game/kit/theme.h"

namespace QovGameLogic {
namespace {

constexpr float StrokeWidth = 3;

// The points must not be empty, since their count is the divisor; both callers check this first.
Vec2 Mean(const std::vector<Vec2>& points) {
    return std::accumulate(points.begin(), points.end(), Vec2{0}) / static_cast<float>(points.size());
}

/// From the screen's bottom left, as the points are, to the painter's top left.
Vec2 Painted(Vec2 point, Vec2 size) {
    // In an area 1000 high, a point at y 200 is painted at y 800.
    return {point.x, size.y - point.y};
}

} // namespace

void lines::Paint(Painter& painter, Vec2 size) {
    if (lineList.size() < 2) return;
    for (std::size_t at = 1; at < lineList.size(); ++at)
        painter.Line(Painted(lineList[at - 1], size), Painted(lineList[at], size), StrokeWidth, lineColor);
    vCenter = Mean(lineList);
    for (const Vec2 point : lineList)
        painter.Line(Painted(vCenter, size), Painted(point, size), StrokeWidth, lineColorLight);
    if (!done) return;
    const TextStyle style = kit::Type(Font::Label, 22, kit::White, TextAlign::Left);
    painter.Text(Format("Center: ({0}, {1})", vCenter.x, vCenter.y), {10, 10, 500, 25}, style);
    painter.Text(Format("Radius: {0}..{1}", vRadius.x, vRadius.y), {10, 30, 500, 25}, style);
    painter.Text(Format("Angle: {0}", fAngle), {10, 50, 500, 25}, style);
}

void lines::ComputeStats() {
    if (lineList.size() < 2) return;
    vCenter = Mean(lineList);
    // The smallest distance starts at a large number so that the first point replaces it.
    vRadius = {123456, 0};
    for (const Vec2 point : lineList) {
        const float distance = glm::length(point - vCenter);
        vRadius = {std::min(vRadius.x, distance), std::max(vRadius.y, distance)};
    }
    fAngle = 0;
    Vec2 previous = lineList.front() - vCenter;
    for (std::size_t at = 1; at < lineList.size(); ++at) {
        const Vec2 direction = lineList[at] - vCenter;
        // Adds the signed turn between neighbouring spokes, each from -180 to 180 degrees, so the
        // sum can pass a full circle. The last point isn't joined to the first: four corners of a
        // square, taken anticlockwise, give three turns of 90, so 270.
        fAngle +=
            Degrees(std::atan2(previous.x * direction.y - previous.y * direction.x, glm::dot(previous, direction)));
        previous = direction;
    }
}

} // namespace QovGameLogic
