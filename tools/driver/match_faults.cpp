#include "driver/match_faults.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "game/characters/animation/animation_controller.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/skeleton.h"
#include "game/competitions/games_service/achievement_toast.h"
#include "game/kit/theme.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/button_feedback.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/match/input/light_trail.h"
#include "game/match/stall/stall_controller.h"
#include "game/match/stall/stall_input_slider.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"

namespace QovGameLogic::driving::MatchFaults {
namespace {

/// How far from its middle a swipe's point is drawn, in points, with the ring that marks the next one.
constexpr float SwipePointRadius = 81;
/// Points round a swipe's point that its number or its tick takes up.
constexpr float NumberRadius = 34;
/// Metres round a joint that a limb takes up, a little less than the thinnest reaches.
constexpr float LimbRadius = 0.04f;
/// Points that an outline may reach past the margin.
constexpr float TextSlack = 4;
/// Metres round an ankle or the toes that a shoe takes up, a little less than it reaches, so that a shoe that only
/// grazes the bar's outline passes.
constexpr float ShoeRadius = 0.05f;

/// A disc on the screen, in points from the bottom left as a node's bounds are.
struct Disc {
    Vec2 centre{0};
    float radius = 0;
};

std::optional<Disc> OnScreen(Vec3 position, float metres, float morePoints = 0) {
    const ScreenSpot spot = ScreenSpot::Of(position, metres);
    if (spot.radius <= 0) return std::nullopt;
    return Disc{{spot.centre.x, ScreenShape::Height() - spot.centre.y}, spot.radius + morePoints};
}

bool Overlap(const Disc& disc, const Bounds2& box) {
    const Vec2 nearest = glm::clamp(disc.centre, box.min, box.max);
    return glm::distance(nearest, disc.centre) < disc.radius;
}

bool Overlap(const Disc& one, const Disc& other) {
    return glm::distance(one.centre, other.centre) < one.radius + other.radius;
}

bool HasRoomBeyondTheDrawnShape() {
    return ScreenShape::Width() > ScreenWidth + 1 || ScreenShape::Height() > ScreenHeight + 1;
}

bool IsShown(const Node* node) {
    return node && node->IsActiveInHierarchy();
}

/// The letters of a text rather than its box, which may be much wider.
Bounds2 InkOf(Text& text) {
    const Bounds2 box = text.node().WorldBounds();
    const Vec2 half = glm::min(text.Fitted().extent, box.Size()) / 2.0f;
    return {box.Centre() - half, box.Centre() + half};
}

/// How far the disc keeps inside the safe area, from the nearest of its edges: less than 0 past it.
float RoomInsideTheSafeArea(const Disc& disc) {
    const SafeInsets safe = ScreenShape::Safe();
    return std::min(
        {disc.centre.x - disc.radius - safe.left, ScreenShape::Width() - safe.right - disc.centre.x - disc.radius,
         disc.centre.y - disc.radius - safe.bottom, ScreenShape::Height() - safe.top - disc.centre.y - disc.radius});
}

/// The closing ring tells the moment to tap: cut by the screen's edge, a notch or a home bar, it cannot be read.
void CheckRing(const BallBehaviour& ball, Text* combo, std::vector<std::string>& faults) {
    const BallFeedback* ring = ball.ballFeedback.Get();
    if (!ring || ring->RingOpacity() <= 0.05f) return;
    const std::optional<Disc> disc =
        OnScreen(ball.Position(), BallBehaviour::Radius * ring->RingRadii(), BallFeedback::RingInk);
    if (!disc) return;
    if (const float room = RoomInsideTheSafeArea(*disc); room < 0)
        faults.push_back(Format("the ring runs {0} points past the safe area's edge", std::lround(-room)));
    if (!combo || !IsShown(&combo->node())) return;
    const Bounds2 tag = combo->node().WorldBounds();
    if (Overlap(*disc, tag))
        faults.push_back(Format("the ring crosses the combo tag: its top at {0} points, the tag's bottom at {1}",
                                std::lround(ScreenShape::Height() - disc->centre.y - disc->radius),
                                std::lround(ScreenShape::Height() - tag.min.y)));
}

/// A grade's burst round the ball, its ring, spikes and sparks, reads as the ring's: over the combo tag it hides the
/// multiplier as much.
void CheckBursts(const BallBehaviour& ball, Text* combo, std::vector<std::string>& faults) {
    if (!ball.ballFeedback || !combo || !IsShown(&combo->node())) return;
    const Bounds2 tag = combo->node().WorldBounds();
    for (const GradeEffect* burst : ball.ballFeedback->node().GetAllInChildren<GradeEffect>()) {
        for (const Vec2 point : burst->Outline()) {
            // The outline is measured from the top, the tag from the bottom.
            const Vec2 up{point.x, ScreenShape::Height() - point.y};
            if (glm::all(glm::greaterThan(up, tag.min)) && glm::all(glm::lessThan(up, tag.max)))
                return faults.push_back(Format(
                    "a grade's burst reaches into the combo tag: to {0} points from the top, the tag's bottom at "
                    "{1}",
                    std::lround(point.y), std::lround(ScreenShape::Height() - tag.min.y)));
        }
    }
}

void CheckBall(const std::optional<Disc>& ball, const UIController& hud, std::vector<std::string>& faults) {
    for (Text* text : {hud.inGameScoreText.Get(), hud.inGameComboBonusText.Get()}) {
        if (!text || !IsShown(&text->node()) || text->GetText().empty()) continue;
        if (Overlap(*ball, InkOf(*text))) faults.push_back("the ball covers the score's \"" + text->GetText() + "\"");
    }
}

/// The hint runs from point to point of the movement's route, and the finger's line after it.
void CheckRoute(const Disc& ball, const GridBehaviour& grid, const std::vector<int>& route,
                std::vector<std::string>& faults) {
    for (size_t i = 1; i < route.size(); ++i) {
        const int from = route[i - 1], to = route[i];
        if (from < 0 || to < 0 || from >= GridBehaviour::PointCount || to >= GridBehaviour::PointCount) continue;
        const float distance = DistanceToSegment(ball.centre, grid.ScreenPosition(from), grid.ScreenPosition(to));
        if (distance < ball.radius + GridBehaviour::RouteHalfWidth)
            return faults.push_back(
                Format("the swipe's route from its step {0} to step {1} runs over the ball, {2} "
                       "points from its middle",
                       i, i + 1, std::lround(distance)));
    }
}

/// The light that runs along the route passes through each circle that it lights; painted after the grid, its white
/// streak would wipe out the circle's number or tick.
void CheckLight(const GridBehaviour& grid, const std::vector<int>& route, std::vector<std::string>& faults) {
    const Node* area = grid.node().Parent();
    const Node* light = area ? area->FindChild("gridTrail") : nullptr;
    const LightTrail* trail = light ? light->Get<LightTrail>() : nullptr;
    if (!trail || !IsShown(light)) return;
    const std::vector<Node*>& order = area->Children();
    if (std::find(order.begin(), order.end(), light) < std::find(order.begin(), order.end(), &grid.node())) return;
    for (const Vec2 place : trail->Streak()) {
        for (size_t step = 0; step < route.size(); ++step) {
            if (route[step] < 0 || route[step] >= GridBehaviour::PointCount) continue;
            if (glm::distance(place, grid.ScreenPosition(route[step])) < NumberRadius)
                return faults.push_back(
                    Format("the hint's light is drawn over the number of the swipe's step {0}", step + 1));
        }
    }
}

void CheckSwipe(const std::optional<Disc>& ball, const BaseGameController& match, std::vector<std::string>& faults) {
    const GridBehaviour* grid = match.InspectorVariables ? match.InspectorVariables->grid.Get() : nullptr;
    if (!grid || !IsShown(&grid->node())) return;
    for (int id = 0; id < GridBehaviour::PointCount; ++id) {
        if (Overlap(*ball, Disc{grid->ScreenPosition(id), SwipePointRadius}))
            return faults.push_back(Format("the swipe's point {0} lies under the ball, {1} points from it", id + 1,
                                           std::lround(glm::distance(ball->centre, grid->ScreenPosition(id)))));
    }
    if (!match.currentMovement) return;
    // Where the grid could not slide far enough to clear the route as well, it keeps only its points clear: on a screen
    // of the drawn shape only, as a taller or a wider one gives it room to.
    if (grid->RouteKeptClear() || HasRoomBeyondTheDrawnShape())
        CheckRoute(*ball, *grid, match.currentMovement->swipeDirection, faults);
    CheckLight(*grid, match.currentMovement->swipeDirection, faults);
}

/// A node's rectangle as it stands turned on the screen, and as far again as `reach` past each of its ends.
std::array<Vec2, 4> TurnedCorners(const Node& node, float reach) {
    const Bounds2 local = node.LocalBounds();
    const Vec2 low = local.min - Vec2{reach, 0}, high = local.max + Vec2{reach, 0};
    std::array<Vec2, 4> corners;
    const std::array<Vec2, 4> own{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
    for (size_t corner = 0; corner < own.size(); ++corner) corners[corner] = Vec2{node.ToWorld({own[corner], 0})};
    return corners;
}

/// Two rectangles overlap unless a side of one of them has the other wholly beyond it.
bool Overlap(const std::array<Vec2, 4>& turned, const Bounds2& box) {
    const std::array<Vec2, 4> boxCorners{box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}};
    const std::array<Vec2, 4> axes{Vec2{1, 0}, Vec2{0, 1}, turned[1] - turned[0], turned[3] - turned[0]};
    for (const Vec2 axis : axes) {
        const auto span = [axis](const std::array<Vec2, 4>& corners) {
            float low = glm::dot(corners[0], axis), high = low;
            for (const Vec2 corner : corners) {
                low = std::min(low, glm::dot(corner, axis));
                high = std::max(high, glm::dot(corner, axis));
            }
            return std::pair{low, high};
        };
        const auto [turnedLow, turnedHigh] = span(turned);
        const auto [boxLow, boxHigh] = span(boxCorners);
        if (turnedHigh < boxLow || boxHigh < turnedLow) return false;
    }
    return true;
}

/// The bar tilts, and at its lowest its end may come down to the balance's groove beside the trick cards (in the
/// stall's lesson, which alone shows it).
void CheckBalance(const StallController& stall, std::vector<std::string>& faults) {
    // The bar's track reaches this far past its ends.
    constexpr float Overhang = 30;
    const StallInputSlider* balance = FindComponent<StallInputSlider>();
    if (!balance || !balance->bar || !balance->bar->Parent() || !balance->node().IsActiveInHierarchy()) return;
    const Bounds2 groove = balance->bar->Parent()->WorldBounds();
    if (Overlap(TurnedCorners(*stall.bar, Overhang), groove))
        faults.push_back(Format("the stall bar's end lies over the balance's groove, whose top is at {0} points",
                                std::lround(ScreenShape::Height() - groove.max.y)));
}

/// Whether the part of the HUD that `box` bounds, `what`, lies over the star's shoes.
void CheckShoesClear(const Bounds2& box, std::string_view what, std::vector<std::string>& faults) {
    const AnimationController* animation = AnimationController::instance();
    if (!animation || !animation->currentAvatar) return;
    for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot, Bone::LeftToes, Bone::RightToes}) {
        const Node* joint = animation->currentAvatar->node().FindDescendant(BoneOf(bone).name);
        const std::optional<Disc> shoe = joint ? OnScreen(joint->Position(), ShoeRadius) : std::nullopt;
        if (shoe && Overlap(*shoe, box))
            return faults.push_back(Format("{0} covers the star's shoes: its top at {1} points, the {2} at {3}", what,
                                           std::lround(ScreenShape::Height() - box.max.y), BoneOf(bone).name,
                                           std::lround(ScreenShape::Height() - shoe->centre.y + shoe->radius)));
    }
}

void CheckStall(std::vector<std::string>& faults) {
    const StallController* stall = FindComponent<StallController>();
    if (!stall || !stall->bar) return;
    // The stand keeps the bar's height while the bar tilts.
    const Node& stand = *stall->bar->Parent();
    const Group* fading = stand.Get<Group>();
    if (fading && fading->alpha < 0.5f) return;
    CheckBalance(*stall, faults);
    CheckShoesClear(stand.WorldBounds(), "the stall bar", faults);
}

/// The technique mini-game's gauge is read all the while it is played: a figure drawn over it hides the ball that the
/// player follows, and a hand that reaches under its white border reads as the star reaching into it. Only a gauge
/// drawn with the camera, behind the figure, can be drawn over.
void CheckGauge(std::vector<std::string>& faults) {
    const StallController_PingPong* game = FindComponent<StallController_PingPong>();
    const AnimationController* animation = AnimationController::instance();
    const Camera* camera = Camera::Main();
    if (!game || !game->bar || !game->track || !IsShown(game->bar.Get()) || !animation || !animation->currentAvatar ||
        !camera)
        return;
    const Canvas* canvas = game->track->GetInParents<Canvas>();
    if (!canvas) return;
    const Bounds2 bounds = game->track->WorldBounds();
    for (const JointOnScreen& limb : JointsOnScreen(animation->currentAvatar->node(), LimbRadius)) {
        if (!Overlap(Disc{limb.centre, limb.radius}, bounds)) continue;
        const bool over = canvas->mode == Canvas::Mode::CameraSpace &&
                          camera->WorldToScreen(limb.joint->Position()).z < canvas->planeDistance;
        return faults.push_back(
            over ? Format("the star's {0} is drawn over the technique gauge", limb.joint->name)
                 : Format("the star's {0} reaches under the technique gauge's border", limb.joint->name));
    }
}

/// The letters of a label that a tween may have grown, rather than its box.
Bounds2 GrownInkOf(Text& text) {
    const Node& node = text.node();
    const Bounds2 box = node.WorldBounds(), local = node.LocalBounds();
    const Vec2 grown = local.Size().x > 0 && local.Size().y > 0 ? box.Size() / local.Size() : Vec2{1};
    const Vec2 half = glm::min(text.Fitted().extent * grown, box.Size()) / 2.0f;
    return {box.Centre() - half, box.Centre() + half};
}

/// The counts that float up from a mini-game's touches are read beside the star and one by one: over his face, his
/// chest or a hand that he spreads they read as marks on him, and over each other as a blot. One faded past reading
/// does not count.
void CheckCounts(const MiniGameController& game, std::vector<std::string>& faults) {
    constexpr float Seen = 0.2f;
    const BaseGameController* match = GameManager::Instance();
    const Node* star = match ? match->GetCurrentActorGO() : nullptr;
    if (!game.m_scorePooling || !star || !IsShown(star)) return;
    const std::optional<Bounds2> figure = HeadAndBodyOnScreen(*star);
    const std::vector<JointOnScreen> arms = ArmsOnScreen(*star, LimbRadius);
    std::vector<Bounds2> read;
    for (const Ref<Text>& label : game.m_scorePooling->labels) {
        if (!label || !IsShown(&label->node())) continue;
        const Group* group = label->node().Get<Group>();
        if (group && group->alpha < Seen) continue;
        const Bounds2 ink = GrownInkOf(*label);
        const Bounds2 letters{ink.min + TextSlack, ink.max - TextSlack};
        if (std::ranges::any_of(read, [&letters](const Bounds2& other) { return letters.Overlaps(other); }))
            return faults.push_back(
                Format("a mini-game's count \"{0}\" stands over another count, {1} points across "
                       "and {2} up",
                       label->GetText(), std::lround(ink.Centre().x), std::lround(ink.Centre().y)));
        read.push_back(letters);
        if (figure && ink.Overlaps(*figure))
            return faults.push_back(
                Format("a mini-game's count \"{0}\" stands over the star's head or body", label->GetText()));
        for (const JointOnScreen& arm : arms)
            if (Overlap(Disc{arm.centre, arm.radius}, ink))
                return faults.push_back(Format("a mini-game's count \"{0}\" stands over the star's arm, by the {1}",
                                               label->GetText(), arm.joint->name));
    }
}

/// On its way in or out, a part of the HUD may pass the margin.
bool IsMoving(const Node& node) {
    for (const Node* item = &node; item; item = item->Parent())
        if (Tween::IsRunningOn(item)) return true;
    return false;
}

/// A grade's pop-up is under its tweens for the whole of its life, its rise and fade waiting from the moment it
/// pops, overshooting its size as it does; once it has settled at its size it only rises, and its words stand across
/// the screen where the player reads them.
bool IsMovingAcross(const Node& node) {
    for (const Node* item = &node; item; item = item->Parent()) {
        const bool popUp = item->name == "GradePopUp";
        if (popUp ? std::abs(item->LocalScale().x - 1) > 0.01f : Tween::IsRunningOn(item)) return true;
    }
    return false;
}

/// The panel of a replayed run lies at the screen's foot while the star plays it over the panel, once the panel has
/// risen into its place.
void CheckReplayPanel(const UIController& hud, std::vector<std::string>& faults) {
    const Node* panel = hud.preGameReplayScreen.Get();
    if (!IsShown(panel) || IsMoving(*panel)) return;
    CheckShoesClear(panel->WorldBounds(), "the run's panel", faults);
}

/// The HUD keeps its words to the look's margin from the screen's sides.
void CheckMargins(const Node& root, std::vector<std::string>& faults) {
    const float left = ScreenShape::Safe().left + kit::Margin - TextSlack;
    const float right = ScreenShape::Width() - ScreenShape::Safe().right - kit::Margin + TextSlack;
    for (Text* text : root.GetAllInChildren<Text>()) {
        Node& node = text->node();
        if (text->GetText().empty() || !IsShown(&node) || text->color.a < 0.05f) continue;
        const Bounds2 ink = text->WorldInk();
        const bool seen = ink.max.x > 0 && ink.min.x < ScreenShape::Width();
        if (seen && (ink.min.x < left || ink.max.x > right) && !IsMovingAcross(node))
            faults.push_back(Format("\"{0}\" ({1}) comes {2} points from the screen's side, nearer than the margin",
                                    text->GetText(), node.name,
                                    std::lround(std::min(ink.min.x, ScreenShape::Width() - ink.max.x))));
    }
}

/// The two touch buttons sit in the bottom corners: at rest their faces keep the look's margin from the safe area's
/// edges, and the ring that lights round one when it is due stays inside the safe area, clear of a notch or a home bar.
void CheckTouchButtons(const Node& root, std::vector<std::string>& faults) {
    const SafeInsets safe = ScreenShape::Safe();
    for (ButtonFeedback* button : root.GetAllInChildren<ButtonFeedback>()) {
        const Node& node = button->node();
        if (!IsShown(&node) || IsMoving(node)) continue;
        const Bounds2 box = node.WorldBounds();
        const float reach = box.Size().x / 2 * button->Reach();
        const Vec2 centre = box.Centre();
        const float room = std::min({centre.x - reach - safe.left, ScreenShape::Width() - safe.right - centre.x - reach,
                                     centre.y - reach - safe.bottom});
        const float needed = button->IsHighlighted() ? 0 : kit::Margin - TextSlack;
        if (room < needed)
            faults.push_back(
                Format("the touch button {0}{1} comes {2} points from the safe area's edge, nearer than {3}", node.name,
                       button->IsHighlighted() ? "'s ring" : "", std::lround(room), std::lround(needed)));
    }
}

} // namespace

std::vector<std::string> Find() {
    std::vector<std::string> faults;
    const BaseGameController* match = GameManager::Instance();
    const UIController* hud = UIController::instance();
    if (!match || !match->HasStarted() || !match->ball || !hud || !IsShown(hud->gameUIRoot.Get())) return faults;
    const BallBehaviour& ball = *match->ball;
    CheckRing(ball, hud->inGameComboBonusText.Get(), faults);
    CheckBursts(ball, hud->inGameComboBonusText.Get(), faults);
    if (const std::optional<Disc> disc = OnScreen(ball.Position(), BallBehaviour::Radius)) {
        // The score hangs behind the ball, and a ball that a miss kicks away may fly past it once nothing counts.
        const bool kickedAway = !ball.isStopped() && !ball.ballThrown;
        if (!kickedAway) CheckBall(disc, *hud, faults);
        CheckSwipe(disc, *match, faults);
    }
    CheckStall(faults);
    CheckReplayPanel(*hud, faults);
    CheckGauge(faults);
    CheckMargins(*hud->gameUIRoot, faults);
    CheckTouchButtons(*hud->gameUIRoot, faults);
    if (ComboController::Instance) CheckMargins(ComboController::Instance->node(), faults);
    if (const MiniGameController* game = FindComponent<MiniGameController>(); game && game->minigameUI) {
        CheckMargins(*game->minigameUI, faults);
        CheckCounts(*game, faults);
    }
    if (AchievementToast::IsOnShow()) faults.push_back("the achievement toast stands over the match's bar");
    return faults;
}

} // namespace QovGameLogic::driving::MatchFaults
