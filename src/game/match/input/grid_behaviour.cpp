#include "game/match/input/grid_behaviour.h"

#include <cmath>

#include "engine/core/screen_shape.h"
#include "engine/paint/painter.h"
#include "game/kit/theme.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {
namespace {

/// Generous, yet a straight stroke between any two points touches none that is not on its line.
constexpr float TouchRadius = 86;
constexpr float CircleRadius = 52;
/// The ring round the next point to touch, and the half of its stroke.
constexpr float NextRingScale = 1.48f, NextRingInk = 4;
constexpr float bumpFactor = 1.3f;
constexpr Ease showCircleCurve = Ease::OutBack;
constexpr float circleTimeIn = 0.15f;
constexpr float circleOverBumpTime = 0.2f;
/// Points between the ball and a point's circle, or the hint that runs along the route.
constexpr float BallGap = 24;
/// How far the grid may slide on a screen of the drawn size, in points, and by what steps. Up there is room to spare;
/// below it lie the trick cards.
constexpr float SlideUp = 175, SlideDown = 25, SlideStep = 25;
/// Points between the screen's safe edge and the outer circles of a grid slid sideways.
constexpr float EdgeGap = 24;

Vec2 PaintPosition(int id) {
    return GridBehaviour::PointPosition(id) * Vec2{1, -1};
}

bool IsPoint(int id) {
    return id >= 0 && id < GridBehaviour::PointCount;
}

struct SlideRange {
    float sideways = 0, up = 0, down = 0;
};

/// Sideways, until the outer circles near the screen's safe edges; up and down, also half of what a taller screen adds
/// on each side of the star, which keeps the middle.
SlideRange RangeOnThisScreen() {
    const SafeInsets safe = ScreenShape::Safe();
    const float half = ScreenShape::Width() / 2 - std::max(safe.left, safe.right);
    const float outer = GridBehaviour::Spacing + CircleRadius * NextRingScale + NextRingInk + EdgeGap;
    const float taller = std::max(0.0f, ScreenShape::Height() - ScreenHeight) / 2;
    // Whole steps, so that every slide tried is a step's multiple and staying put is among them.
    const auto steps = [](float room) { return std::floor(std::max(0.0f, room) / SlideStep) * SlideStep; };
    return {.sideways = steps(half - outer), .up = steps(SlideUp + taller), .down = steps(SlideDown + taller)};
}

} // namespace

Vec2 GridBehaviour::PointPosition(int id) {
    return Vec2{id % 3 - 1, 1 - id / 3} * Spacing;
}

Vec2 GridBehaviour::ScreenPosition(int id) const {
    return Vec2{node().ToWorld({PointPosition(id), 0})};
}

std::vector<int> GridBehaviour::PointsAlong(const std::vector<Vec2>& path) const {
    constexpr float Stride = 12;
    std::vector<int> touched;
    const auto visit = [&](Vec2 position) {
        for (int id = 0; id < PointCount; ++id) {
            const bool repeated = !touched.empty() && touched.back() == id;
            if (!repeated && glm::distance(position, ScreenPosition(id)) <= TouchRadius) touched.push_back(id);
        }
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 from = path[i > 0 ? i - 1 : 0];
        const float length = glm::distance(from, path[i]);
        for (float covered = 0; covered < length; covered += Stride) visit(Lerp(from, path[i], covered / length));
        visit(path[i]);
    }
    return touched;
}

bool GridBehaviour::PointsClearOf(Vec2 ball, float radius, Vec2 slide) const {
    const float wanted = radius + CircleRadius * NextRingScale + NextRingInk + BallGap;
    for (int id = 0; id < PointCount; ++id) {
        if (glm::distance(ScreenPosition(id) + slide, ball) < wanted) return false;
    }
    return true;
}

bool GridBehaviour::RouteClearOf(Vec2 ball, float radius, Vec2 slide, const std::vector<int>& route) const {
    for (size_t i = 1; i < route.size(); ++i) {
        if (!IsPoint(route[i - 1]) || !IsPoint(route[i])) continue;
        const float distance =
            DistanceToSegment(ball, ScreenPosition(route[i - 1]) + slide, ScreenPosition(route[i]) + slide);
        if (distance < radius + GridBehaviour::RouteHalfWidth + BallGap) return false;
    }
    return true;
}

void GridBehaviour::KeepClearOf(Vec2 ball, float radius, const std::vector<int>& route) {
    Node& area = *node().Parent();
    if (!m_restingPlace) m_restingPlace = area.AnchoredPosition();
    const Vec2 slid = area.AnchoredPosition() - *m_restingPlace;
    const SlideRange range = RangeOnThisScreen();
    const auto nearest = [&](const auto& isClear) {
        std::optional<Vec2> best;
        for (float x = -range.sideways; x <= range.sideways; x += SlideStep) {
            for (float y = -range.down; y <= range.up; y += SlideStep) {
                const Vec2 offset{x, y};
                if ((!best || glm::length(offset) < glm::length(*best)) && isClear(offset - slid)) best = offset;
            }
        }
        return best;
    };
    // A route that has to cross the ball is better than a point under it.
    std::optional<Vec2> best = nearest(
        [&](Vec2 slide) { return PointsClearOf(ball, radius, slide) && RouteClearOf(ball, radius, slide, route); });
    m_routeClear = best.has_value();
    if (!best) best = nearest([&](Vec2 slide) { return PointsClearOf(ball, radius, slide); });
    area.SetAnchoredPosition(*m_restingPlace + best.value_or(Vec2{0}));
    if (!tag) return;
    if (!m_tagPlace) m_tagPlace = tag->AnchoredPosition();
    tag->SetAnchoredPosition(*m_tagPlace - best.value_or(Vec2{0}));
}

GridBehaviour::Point* GridBehaviour::Find(int id) {
    return id >= 0 && id < PointCount ? &m_points[id] : nullptr;
}

void GridBehaviour::ResetGrid() {
    m_points = {};
    ChangeColor(kit::ColorOf(kit::Mark::Perfect));
}

void GridBehaviour::ShowGrade(BallHitRange grade, float share) {
    if (IsSuccess(grade)) ChangeColor(Lerp(color, kit::ColorOf(MarkOf(grade)), share));
}

void GridBehaviour::ShowCircle(int id) {
    if (Point* point = Find(id)) point->lit = true;
}

void GridBehaviour::BumpCircle(int id) {
    ShowCircle(id);
    if (Point* point = Find(id)) point->bump = 1;
}

void GridBehaviour::ShowTarget(int id) {
    if (Point* point = Find(id)) point->targetSpeed = 1 / targetTimeIn;
}

void GridBehaviour::HideTarget(int id, float outTime) {
    if (Point* point = Find(id)) point->targetSpeed = -1 / outTime;
}

void GridBehaviour::Update() {
    for (Point& point : m_points) {
        point.target = Clamp01(point.target + point.targetSpeed * Time::Delta());
        point.circle = MoveTowards(point.circle, point.lit ? 1 : 0, Time::Delta() / circleTimeIn);
        point.bump = MoveTowards(point.bump, 0, Time::Delta() / circleOverBumpTime);
    }
}

void GridBehaviour::Paint(Painter& painter, Vec2 size) {
    const BaseGameController& match = *GameManager::Instance();
    const std::vector<int>& path = match.currentMovement->swipeDirection;
    const size_t done = std::min(match.gridPointsPassed.size(), path.size());
    painter.Translate(size / 2.0f);
    for (int id = 0; id < PointCount; ++id) {
        const Vec2 centre = PaintPosition(id);
        painter.Circle(centre, 34,
                       {.fill = kit::Ink.WithAlpha(0.67f), .border = 6, .borderColor = kit::White.WithAlpha(0.35f)});
        if (m_points[id].target > 0) painter.Arc(centre, 34, 0, 359.9f * m_points[id].target, 6, kit::White);
        painter.Circle(centre, 10, {.fill = kit::White});
    }
    PaintRoute(painter, path, done);
    for (int id = 0; id < PointCount; ++id) PaintCircle(painter, id, path, done);
}

/// A solid line where the finger has been, and dots where the hint has gone ahead of it.
void GridBehaviour::PaintRoute(Painter& painter, const std::vector<int>& path, size_t done) const {
    constexpr float DotGap = 44;
    std::vector<Vec2> drawn;
    for (size_t i = 0; i < done; ++i) drawn.push_back(PaintPosition(path[i]));
    if (done > 0 && Input::PointerHeld())
        drawn.push_back(Vec2{node().ToLocal({Input::PointerPosition(), 0})} * Vec2{1, -1});

    for (size_t i = std::max<size_t>(done, 1); i < path.size(); ++i) {
        if (path[i] < 0 || path[i] >= PointCount || !m_points[path[i]].lit) break;
        const Vec2 from = PaintPosition(path[i - 1]), to = PaintPosition(path[i]);
        const float dots = std::round(glm::distance(from, to) / DotGap);
        for (float dot = 1; dot < dots; ++dot) {
            painter.Circle(Lerp(from, to, dot / dots), 10, {.fill = kit::White, .border = 4, .borderColor = kit::Ink});
        }
    }
    for (const auto& [width, tint] : {std::pair{40.0f, kit::Ink}, {28.0f, color}, {8.0f, kit::White}}) {
        for (size_t i = 1; i < drawn.size(); ++i) painter.Line(drawn[i - 1], drawn[i], width, tint);
    }
}

void GridBehaviour::PaintCircle(Painter& painter, int id, const std::vector<int>& path, size_t done) const {
    const Point& point = m_points[id];
    if (point.circle <= 0) return;
    const Vec2 centre = PaintPosition(id);
    const float radius = CircleRadius * Eased(showCircleCurve, point.circle) * Lerp(1.0f, bumpFactor, point.bump);
    const size_t step = std::find(path.begin() + static_cast<long>(done), path.end(), id) - path.begin();
    if (step == path.size()) {
        painter.Circle(centre, radius, {.fill = color, .border = 6, .borderColor = kit::Ink});
        return painter.Icon("check", centre, radius * 1.25f, kit::Ink);
    }
    const bool next = step == done;
    if (next) {
        painter.Glow(centre, radius * 2.2f, color.WithAlpha(0.55f));
        painter.Ring(centre, radius * NextRingScale, 2 * NextRingInk, color);
    }
    painter.Circle(centre, radius,
                   {.fill = next ? kit::White : kit::Night, .border = 7, .borderColor = next ? kit::Ink : kit::White});
    painter.TextAt(ToText(step + 1), centre, kit::Type(Font::Number, 68, next ? kit::Ink : kit::White));
}

} // namespace QovGameLogic
