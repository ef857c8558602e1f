#include "driver/figure_faults.h"

#include <limits>

#include "game/characters/figure_drawn.h"
#include "game/characters/joints_on_screen.h"
#include "game/characters/skeleton.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/camera_framing.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/results/app_game_status.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/game_status_tricks_behaviour.h"
#include "game/ui/effects/particle.h"

namespace QovGameLogic::driving::FigureFaults {
namespace {

/// Metres round a joint: a little more than the thickest limb's radius and its ink.
constexpr float Flesh = 0.12f;
/// Points of the outline that may pass the edge unseen: its ink fades at the rim.
constexpr float Slack = 4;
/// Metres round an ankle or the toes that a shoe takes up, a little less than it reaches.
constexpr float ShoeRadius = 0.05f;
/// From the head's joint at the foot of the skull to the middle of the face, and the face's reach round it, in metres.
constexpr float FaceAboveHead = 0.18f, FaceReach = 0.2f;
/// Points of a token that may pass over a figure unseen: its picture's edge is clear.
constexpr float TokenRim = 8;

bool ResultsOpen() {
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    return results && results->node().IsActiveInHierarchy();
}

/// A mini-game in play, its how-to-play card gone: the star stands alone on its stage, framed to be seen whole. Once
/// the closing curtain covers the screen the match takes its figures back behind it, the player's standing where the
/// star's camera may show an edge of it, and then opens on its own view.
bool MiniGameInPlay() {
    const MiniGameController* game = FindComponent<MiniGameController>();
    return game && game->node().IsActiveInHierarchy() && !game->IsInIntro() && !game->HasHandedBack() &&
           game->minigameUI && game->minigameUI->IsActiveInHierarchy();
}

/// The results open on the match's close view of the figure in play and hold it until the camera backs away: the other
/// figure stands out of sight beside it meanwhile, as a summoned star steps aside out of that view.
bool LeftOutOfTheCloseView(const BaseGameController& match, std::size_t figure) {
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    return results && !results->CameraHasBackedAway() && static_cast<int>(figure) != match.selectedActor;
}

/// On its way in, a part of the results may pass over anything.
bool IsMoving(const Node& node) {
    for (const Node* item = &node; item; item = item->Parent())
        if (Tween::IsRunningOn(item)) return true;
    return false;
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

/// Each figure of the match that the screen's edge cuts, as it is drawn, whatever else is open, and with `offScreen`
/// each that stands wholly off the screen, but for one that the close view leaves out.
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
        const std::optional<std::string> edge = EdgeThatCuts(outline);
        if (edge && IsFigureDrawn(*body)) {
            faults.push_back(Format("the figure of {0} is cut by the screen's {1} edge: {2}", EnumName(actor.type),
                                    *edge, Where(outline)));
        } else if (offScreen && !Seen(outline) && !LeftOutOfTheCloseView(*match, figure)) {
            faults.push_back(
                Format("the figure of {0} stands off the screen: {1}", EnumName(actor.type), Where(outline)));
        }
    }
    return faults;
}

/// What the figures behind the results stand over, in points from the bottom left: the score columns, and the winner's
/// star that rises over a column's corner, or the score panel of a match played alone, each once it has come to
/// rest.
std::vector<Bounds2> UnderfootParts() {
    std::vector<Bounds2> parts;
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    if (!results) return parts;
    const auto gather = [&](const auto& self, const Node& node) -> void {
        if (!node.IsActiveInHierarchy()) return;
        const bool underfoot = node.name == "LeftColumn" || node.name == "RightColumn" || node.name == "WinnerStar" ||
                               node.name == "ScorePanel";
        if (underfoot && !IsMoving(node)) parts.push_back(node.WorldBounds());
        for (const Node* child : node.Children()) self(self, *child);
    };
    gather(gather, results->node());
    return parts;
}

/// A disc in points from the bottom left that reaches below the part's top, beside it or within it.
bool UnderThePart(Vec2 centre, float radius, const Bounds2& part) {
    const bool across = centre.x + radius > part.min.x && centre.x - radius < part.max.x;
    return across && centre.y - radius < part.max.y - Slack && centre.y + radius > part.min.y;
}

bool IsShoe(std::string_view joint) {
    for (const Bone bone : {Bone::LeftFoot, Bone::RightFoot, Bone::LeftToes, Bone::RightToes})
        if (joint == BoneOf(bone).name) return true;
    return false;
}

bool IsKnee(std::string_view joint) {
    return joint == BoneOf(Bone::LeftShin).name || joint == BoneOf(Bone::RightShin).name;
}

/// While the results count in the close view, the columns may hide the winner from above the knees down, as a card
/// held in front of the legs: a shoe under them is a fault only while a knee shows over their top.
std::optional<std::string> ShinsCut(const Actor& actor, const std::vector<JointOnScreen>& joints, const Bounds2& part) {
    // A celebration's jump lifts the legs from behind the columns for a moment.
    if (FeetOffTheGround(*actor.body)) return std::nullopt;
    for (const JointOnScreen& knee : joints) {
        if (!IsKnee(knee.joint->name) || knee.centre.y + knee.radius < part.max.y + Slack) continue;
        return Format("the scores cut through the shins of {0}: the {1} shows over their top, {2} points up",
                      EnumName(actor.type), knee.joint->name, std::lround(part.max.y));
    }
    return std::nullopt;
}

/// Behind the results the figures stand over the scores, in columns or on a panel: once the camera has backed away
/// their shoes and the ball at their feet stay clear of them and of the winner's star, and in the close view the
/// scores cut them cleanly or not at all, but for a figure that the close view leaves out of sight.
std::vector<std::string> UnderTheScores() {
    std::vector<std::string> faults;
    const BaseGameController* match = GameManager::Instance();
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    const std::vector<Bounds2> parts = UnderfootParts();
    if (!match || !results || parts.empty()) return faults;
    const bool close = !results->CameraHasBackedAway();
    // As the camera backs away and comes down the figures rise from behind the scores, as anything does in a pan.
    const CameraFraming* framing = FindComponent<CameraFraming>();
    if ((close && results->CameraIsMoving()) || (framing && framing->IsSettling())) return faults;
    const auto under = [&](Vec2 centre, float radius) -> std::optional<Bounds2> {
        for (const Bounds2& part : parts)
            if (UnderThePart(centre, radius, part)) return part;
        return std::nullopt;
    };
    for (std::size_t figure = 0; figure < match->actors.size(); ++figure) {
        const Actor& actor = match->actors[figure];
        if (!actor.body || !IsFigureDrawn(*actor.body) || LeftOutOfTheCloseView(*match, figure)) continue;
        const std::vector<JointOnScreen> joints = JointsOnScreen(*actor.body, ShoeRadius);
        for (const JointOnScreen& shoe : joints) {
            const std::optional<Bounds2> part =
                IsShoe(shoe.joint->name) ? under(shoe.centre, shoe.radius) : std::nullopt;
            if (!part) continue;
            if (!close) {
                faults.push_back(Format("the {0} of {1} stands under the scores, whose top there is {2} points up",
                                        shoe.joint->name, EnumName(actor.type), std::lround(part->max.y)));
            } else if (std::optional<std::string> cut = ShinsCut(actor, joints, *part)) {
                faults.push_back(std::move(*cut));
            }
            break;
        }
    }
    if (match->ball && match->ball->node().IsActiveInHierarchy()) {
        const ScreenSpot spot = ScreenSpot::Of(match->ball->Position(), BallBehaviour::Radius);
        const Vec2 centre{spot.centre.x, ScreenShape::Height() - spot.centre.y};
        if (spot.radius <= 0) return faults;
        const std::optional<Bounds2> part = under(centre, spot.radius);
        // In the close view a ball wholly behind the scores is out of sight; one on their edge is not.
        if (part && (!close || centre.y + spot.radius > part->max.y + Slack))
            faults.push_back(Format("the ball lies under the scores: its bottom {0} points up, their top there {1}",
                                    std::lround(centre.y - spot.radius), std::lround(part->max.y)));
    }
    return faults;
}

/// A disc of the figure on the screen, in points from the bottom left.
struct BodyPart {
    std::string_view name;
    Vec2 centre{0};
    float radius = 0;
};

/// Where the figure shows on the screen: each joint with its flesh, a shoe slimmer than the rest, and the face.
std::vector<BodyPart> BodyOnScreen(const Node& body) {
    std::vector<BodyPart> parts;
    for (const JointOnScreen& joint : JointsOnScreen(body, Flesh)) {
        const float radius = IsShoe(joint.joint->name) ? joint.radius * ShoeRadius / Flesh : joint.radius;
        parts.push_back({joint.joint->name, joint.centre, radius});
    }
    if (const Node* head = body.FindDescendant(BoneOf(Bone::Head).name)) {
        const ScreenSpot face =
            ScreenSpot::Of(head->Position() + head->Rotation() * Vec3{0, FaceAboveHead, 0}, FaceReach);
        if (face.radius > 0)
            parts.push_back({"face", {face.centre.x, ScreenShape::Height() - face.centre.y}, face.radius});
    }
    return parts;
}

/// From the left column's left edge to the right one's right, from the screen's foot up to their top: what lies behind
/// it of a figure is out of sight, the gap between the columns too, which shows no more than a sliver, and under them
/// the shade, the prizes and the buttons.
std::optional<Bounds2> ColumnsCover(const AppGameStatus& results) {
    std::optional<Bounds2> cover;
    for (const Ref<GameStatusTricksBehaviour>& column : {results.m_LeftTrickStatus, results.m_rightTrickStatus}) {
        if (!column || !column->node().IsActiveInHierarchy()) continue;
        const Bounds2 own = column->node().WorldBounds();
        cover = cover ? Bounds2{glm::min(cover->min, own.min), glm::max(cover->max, own.max)} : own;
    }
    if (cover) cover->min.y = std::numeric_limits<float>::lowest();
    return cover;
}

/// A disc that the results draw over the figures, in points from the bottom left.
struct DrawnOver {
    std::string what;
    Vec2 centre{0};
    float radius = 0;
};

/// The part of the figure that shows under `over`, or nothing: where the columns stand it is out of sight.
std::optional<std::string_view> PartUnder(const std::vector<BodyPart>& body, const DrawnOver& over,
                                          const std::optional<Bounds2>& cover) {
    for (const BodyPart& part : body) {
        const float apart = glm::distance(part.centre, over.centre);
        if (apart >= part.radius + over.radius) continue;
        // The point of the part nearest to what is drawn over it.
        const Vec2 toward = apart > 0 ? (over.centre - part.centre) / apart : Vec2{0};
        const Vec2 nearest = part.centre + toward * std::min(part.radius, apart);
        if (!cover || !cover->Contains(nearest)) return part.name;
    }
    return std::nullopt;
}

/// What the results draw over the figures behind them: the tokens of the prizes that fly to their counts, and the
/// winner's star over its column's corner, as far as its body and the roots of its points reach.
std::vector<DrawnOver> DrawnOverTheFigures(const AppGameStatus& results) {
    // Of the star's box, tilted as it stands.
    constexpr float StarReach = 0.35f;
    std::vector<DrawnOver> drawn;
    for (const Particle* token : Instances<Particle>::Active()) {
        const Bounds2 box = token->node().WorldBounds();
        const float radius = box.Size().x / 2 - TokenRim;
        if (!token->node().IsInside(results.node()) || radius <= 0) continue;
        drawn.push_back({Format("a prize's token ({0})", token->node().name), box.Centre(), radius});
    }
    for (const Ref<GameStatusTricksBehaviour>& column : {results.m_LeftTrickStatus, results.m_rightTrickStatus}) {
        const Node* star = column ? column->m_winnerStar.Get() : nullptr;
        if (!star || !star->IsActiveInHierarchy()) continue;
        const Bounds2 box = star->WorldBounds();
        drawn.push_back({"the winner's star", box.Centre(), box.Size().x * StarReach});
    }
    return drawn;
}

/// The tokens and the winner's star keep clear of the figures behind the results, their faces above all, but where
/// the columns hide the figure from above the knees down.
std::vector<std::string> OverTheFigures() {
    std::vector<std::string> faults;
    const BaseGameController* match = GameManager::Instance();
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    if (!match || !results) return faults;
    const std::optional<Bounds2> cover = ColumnsCover(*results);
    const auto drawn = DrawnOverTheFigures(*results);
    for (std::size_t figure = 0; figure < match->actors.size(); ++figure) {
        const Actor& actor = match->actors[figure];
        if (!actor.body || !IsFigureDrawn(*actor.body)) continue;
        const auto body = BodyOnScreen(*actor.body);
        for (const DrawnOver& over : drawn) {
            const std::optional<std::string_view> part = PartUnder(body, over, cover);
            if (!part) continue;
            faults.push_back(Format("{0} stands over the {1} of {2}, {3} points across and {4} up", over.what, *part,
                                    EnumName(actor.type), std::lround(over.centre.x), std::lround(over.centre.y)));
            break;
        }
    }
    return faults;
}

} // namespace

std::vector<std::string> Find() {
    if (ResultsOpen()) {
        // While the camera backs away, a figure may stand off the screen for a moment as it comes in, but is never cut.
        std::vector<std::string> faults = Faults(!FindComponent<AppGameStatus>()->CameraIsMoving());
        for (std::string& fault : UnderTheScores()) faults.push_back(std::move(fault));
        for (std::string& fault : OverTheFigures()) faults.push_back(std::move(fault));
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
