#include "driver/figure_faults.h"

#include <limits>

#include "game/characters/skeleton.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/results/app_game_status.h"
#include "game/modes/results/game_results_model.h"

namespace QovGameLogic::driving::FigureFaults {
namespace {

/// Metres round a joint: a little more than the thickest limb's radius and its ink.
constexpr float Flesh = 0.12f;
/// Points of the outline that may pass the edge unseen: its ink fades at the rim.
constexpr float Slack = 4;
/// Metres round an ankle or the toes that a shoe takes up, a little less than it reaches.
constexpr float ShoeRadius = 0.05f;

/// Open and still: while the camera backs away, a figure may pass the screen's edge as anything does in a pan.
bool ResultsStandStill() {
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    return results && results->node().IsActiveInHierarchy() && !results->CameraIsMoving();
}

/// A mini-game in play, its how-to-play card gone: the star stands alone on its stage, framed to be seen whole.
bool MiniGameInPlay() {
    const MiniGameController* game = FindComponent<MiniGameController>();
    return game && game->node().IsActiveInHierarchy() && !game->IsInIntro() && game->minigameUI &&
           game->minigameUI->IsActiveInHierarchy();
}

/// The results open on the match's close view of the figure in play and hold it until the camera backs away: the other
/// figure stands out of sight beside it meanwhile, as a summoned star steps aside out of that view.
bool LeftOutOfTheCloseView(const BaseGameController& match, std::size_t figure) {
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    return results && !results->CameraHasBackedAway() && static_cast<int>(figure) != match.selectedActor;
}

bool Seen(const Bounds2& outline) {
    return outline.Overlaps({Vec2{0}, ScreenShape::Size()});
}

/// The edge that cuts the outline, or nothing when the outline lies wholly inside the screen or wholly outside it.
std::optional<std::string> EdgeThatCuts(const Bounds2& outline) {
    const Vec2 screen = ScreenShape::Size();
    if (!Seen(outline)) return std::nullopt;
    if (outline.min.x < -Slack) return "left";
    if (outline.max.x > screen.x + Slack) return "right";
    if (outline.min.y < -Slack) return "bottom";
    if (outline.max.y > screen.y + Slack) return "top";
    return std::nullopt;
}

} // namespace

Bounds2 OutlineOnScreen(const Node& figure) {
    Bounds2 outline{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    for (const JointOnScreen& joint : JointsOnScreen(figure, Flesh)) {
        outline.min = glm::min(outline.min, joint.centre - joint.radius);
        outline.max = glm::max(outline.max, joint.centre + joint.radius);
    }
    return outline;
}

namespace {

std::string Where(const Bounds2& outline) {
    return Format("its outline from {0} to {1} points across, {2} to {3} up", std::lround(outline.min.x),
                  std::lround(outline.max.x), std::lround(outline.min.y), std::lround(outline.max.y));
}

/// Each figure of the match that the screen's edge cuts, whatever else is open, and with `offScreen` each that stands
/// wholly off the screen, but for one that the close view leaves out.
std::vector<std::string> Faults(bool offScreen) {
    std::vector<std::string> faults;
    const BaseGameController* match = GameManager::Instance();
    if (!match) return faults;
    for (std::size_t figure = 0; figure < match->actors.size(); ++figure) {
        const Actor& actor = match->actors[figure];
        const Node* body = actor.body.Get();
        if (!body || !body->IsActiveInHierarchy()) continue;
        const Bounds2 outline = OutlineOnScreen(*body);
        if (outline.min.x > outline.max.x) continue;
        if (const std::optional<std::string> edge = EdgeThatCuts(outline)) {
            faults.push_back(Format("the figure of {0} is cut by the screen's {1} edge: {2}", EnumName(actor.type),
                                    *edge, Where(outline)));
        } else if (offScreen && !Seen(outline) && !LeftOutOfTheCloseView(*match, figure)) {
            faults.push_back(
                Format("the figure of {0} stands off the screen: {1}", EnumName(actor.type), Where(outline)));
        }
    }
    return faults;
}

/// The score panel of the results' layout that is open, in points from the bottom left.
std::optional<Bounds2> ScorePanel() {
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    if (!results) return std::nullopt;
    for (const GameResultsModel* layout :
         {results->singleMode.Get(), results->championMode.Get(), results->versusMode.Get()}) {
        const Node* panel = layout ? layout->node().FindChild("ScorePanel") : nullptr;
        if (panel && panel->IsActiveInHierarchy()) return panel->WorldBounds();
    }
    return std::nullopt;
}

/// A disc in points from the bottom left that reaches below the panel's top, beside it or within it.
bool UnderThePanel(Vec2 centre, float radius, const Bounds2& panel) {
    const bool across = centre.x + radius > panel.min.x && centre.x - radius < panel.max.x;
    return across && centre.y - radius < panel.max.y - Slack && centre.y + radius > panel.min.y;
}

bool IsShoe(std::string_view joint) {
    for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot, Bone::LeftToes, Bone::RightToes})
        if (joint == BoneOf(bone).name) return true;
    return false;
}

/// Behind the results the star stands over the score panel: its shoes and the ball at its feet stay clear of it.
std::vector<std::string> UnderTheScorePanel() {
    std::vector<std::string> faults;
    const BaseGameController* match = GameManager::Instance();
    const std::optional<Bounds2> panel = ScorePanel();
    if (!match || !panel) return faults;
    for (const Actor& actor : match->actors) {
        if (!actor.body || !actor.body->IsActiveInHierarchy()) continue;
        for (const JointOnScreen& shoe : JointsOnScreen(*actor.body, ShoeRadius)) {
            if (IsShoe(shoe.joint->name) && UnderThePanel(shoe.centre, shoe.radius, *panel)) {
                faults.push_back(Format("the {0} of {1} stands under the score panel, whose top is {2} points up",
                                        shoe.joint->name, EnumName(actor.type), std::lround(panel->max.y)));
                break;
            }
        }
    }
    if (match->ball && match->ball->node().IsActiveInHierarchy()) {
        const ScreenSpot spot = ScreenSpot::Of(match->ball->Position(), BallBehaviour::Radius);
        const Vec2 centre{spot.centre.x, ScreenShape::Height() - spot.centre.y};
        if (spot.radius > 0 && UnderThePanel(centre, spot.radius, *panel))
            faults.push_back(
                Format("the ball lies under the score panel: its bottom {0} points up, the panel's top {1}",
                       std::lround(centre.y - spot.radius), std::lround(panel->max.y)));
    }
    return faults;
}

} // namespace

std::vector<std::string> Find() {
    if (ResultsStandStill()) {
        std::vector<std::string> faults = Faults(true);
        if (FindComponent<AppGameStatus>()->CameraHasBackedAway())
            for (std::string& fault : UnderTheScorePanel()) faults.push_back(std::move(fault));
        return faults;
    }
    if (MiniGameInPlay()) return Faults(false);
    return {};
}

std::vector<std::string> FindInMiniGame() {
    if (!MiniGameInPlay()) return {};
    return Faults(false);
}

} // namespace QovGameLogic::driving::FigureFaults
