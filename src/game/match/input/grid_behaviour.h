#pragma once

#include "game/prelude.h"

#include <array>
#include <optional>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/match/match_types.h"

namespace QovGameLogic {

/// The three by three points of a swipe, numbered in rows from the top left. It lies flat on the screen, so it stays
/// in view however the camera turns. A point has a target, which shrinks as time runs out, and a circle, which lights
/// when the hint reaches it.
class GridBehaviour : public Graphic {
public:
    static constexpr int PointCount = 9;
    /// Between neighbouring points.
    static constexpr float Spacing = 250;
    /// How far from its line the hint of the route is drawn, in points: the light that runs along it, with its ink.
    static constexpr float RouteHalfWidth = 30;

    /// From the middle of the grid, y up.
    [[nodiscard]] static Vec2 PointPosition(int id);
    [[nodiscard]] Vec2 ScreenPosition(int id) const;
    /// The points that a finger touches on its way through these screen positions, in order.
    [[nodiscard]] std::vector<int> PointsAlong(const std::vector<Vec2>& path) const;

    void ResetGrid();
    /// Slides the grid, with the hint that runs over it, the least way that leaves every point and the route's hint
    /// between them clear of the ball: a disc of the screen, in points from the bottom left. Where no slide clears the
    /// route too, the points alone are kept clear.
    void KeepClearOf(Vec2 ball, float radius, const std::vector<int>& route);
    /// Whether the last slide left the route clear as well: on a narrow screen no slide may.
    [[nodiscard]] bool RouteKeptClear() const { return m_routeClear; }
    void ChangeColor(Color newColor) { color = newColor; }
    /// Moves the colour this share of the way to the grade's.
    void ShowGrade(BallHitRange grade, float share);
    // These ignore an id that the grid does not have.
    void ShowCircle(int id);
    void BumpCircle(int id);
    void ShowTarget(int id);
    void HideTarget(int id, float outTime);

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;

    /// Seconds in which the targets appear.
    float targetTimeIn = 0.2f;
    /// The call to swipe, which keeps its place near the screen's edge however far the grid slides.
    Ref<Node> tag;

private:
    /// Each runs between 0 and 1.
    struct Point {
        float circle = 0;
        bool lit = false;
        float bump = 0;
        float target = 0;
        /// A second; negative while it shrinks.
        float targetSpeed = 0;
    };

    Point* Find(int id);
    /// Whether the grid, slid this far from where it stands, leaves the ball clear.
    [[nodiscard]] bool PointsClearOf(Vec2 ball, float radius, Vec2 slide) const;
    [[nodiscard]] bool RouteClearOf(Vec2 ball, float radius, Vec2 slide, const std::vector<int>& route) const;
    void PaintRoute(Painter& painter, const std::vector<int>& path, size_t done) const;
    void PaintCircle(Painter& painter, int id, const std::vector<int>& path, size_t done) const;

    std::array<Point, PointCount> m_points;
    /// Where the grid's area, and the tag in the grid, stand when nothing is in the way.
    std::optional<Vec2> m_restingPlace, m_tagPlace;
    bool m_routeClear = true;
};

} // namespace QovGameLogic
