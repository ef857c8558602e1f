#include "game/match/camera_framing.h"

#include <array>
#include <functional>
#include <limits>
#include <span>

#include "engine/render/camera.h"
#include "game/characters/joints_on_screen.h"
#include "game/kit/views/plated_text.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_feedback.h"
#include "game/match/ball/grade_effect.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/controllers/show_off_actor.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/ui_controller.h"
#include "game/match/input/grid_behaviour.h"
#include "game/modes/mini_games/mini_game_controller.h"
#include "game/modes/mini_games/mini_game_stage.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"
#include "game/modes/results/app_game_status.h"
#include "game/modes/results/game_results_model.h"
#include "game/modes/results/game_status_tricks_behaviour.h"
#include "game/modes/results/results_banner.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

/// Points between the bottom of the score and the ring at its widest: its ink, and a little more for the perspective,
/// which the ring's radius taken in metres leaves out.
constexpr float Clearance = 36;
/// The highest share of the screen's height from the top at which the ring may show, without a score to keep under.
constexpr float DefaultCeiling = 0.21f;
/// Rising as it backs away keeps the star's feet low in the picture, clear of the trick cards at the farthest.
constexpr float LongestRetreat = 1.6f;
/// Along the camera's rig, for each metre.
constexpr Vec3 RetreatDirection{0, 0.8f, -1};
constexpr Vec3 StallOffset{0, -0.14f, -0.5f};
/// It leaves quickly, ahead of the ball, and returns slowly, so that it does not pump with every touch.
constexpr float ReturnSpeed = 0.55f;
constexpr float Responsiveness = 5;
/// Backing away, it must be in place before the ring opens at the top of the throw.
constexpr float LeavingResponsiveness = 12;
/// In a champions' challenge: the lowest that the star's feet may show, as a share of the screen's height from the top,
/// between the two touch buttons in its corners; the points that a shoe stepped toward the camera reaches under them,
/// to be kept clear of a home bar; and the top of its hair, in metres.
constexpr float FreeFloor = 0.93f;
constexpr float ShoesReach = 110;
constexpr float FigureTop = 1.95f;
/// In metres from the middle of the star: as far as the widest of the mini-games' stalls spreads a hand, with its ink
/// and a little room to the screen's edge.
constexpr float FigureHalfWidth = 1.35f;
/// In the technique mini-game, whose gauge stands at the screen's right and the combo bar with the star's card at its
/// left: the metres of flesh and ink round the star's joints, and the points of backdrop kept between them and either,
/// under which a hand would read as reaching into the HUD.
constexpr float SpreadFlesh = 0.06f;
constexpr float SpreadRoom = 12;
/// Seconds ahead at which a rising ball that a clip carries is framed, so that the camera is not late for it.
constexpr float CarriedLookAhead = 0.3f;
/// Points between the ring's ink and the safe area's side.
constexpr float RingRoom = 8;
/// Points between the tips of a grade's burst round the ball and the foot of the score's combo tag.
constexpr float BurstRoom = 8;
/// In a stall with the ball on the head, near the score: the share of its reach past the ball that a Perfect burst
/// keeps under the combo tag. Less, its spikes and sparks huddle round the ball as a second ring; a tall phone's stall
/// leaves about this much room.
constexpr float StallBurstShare = 0.7f;
/// Behind the results: the top of the hair at the top of a celebration's jump, in metres over the feet, and the points
/// that it keeps under the headline's plate.
constexpr float JumpingTop = 2.4f;
constexpr float HeadlineRoom = 12;
/// Metres over the feet, a little above the knees of a figure that stands, under which the scores hide the
/// winner while the results count.
constexpr float OverTheKnees = 0.62f;
/// Points between the shoes and the top of the scores, or of the winner's star that rises over a corner.
constexpr float ScoresRoom = 14;
/// Points between the feet and the top of a replayed run's panel: the shoes' own height on the screen, and a little.
constexpr float ReplayPanelRoom = 80;

/// As a share of the screen's height from the top: the lowest that the star's feet may show in a champions' challenge.
float Floor() {
    const float height = ScreenShape::Height();
    if (height <= 0) return FreeFloor;
    return std::min(FreeFloor, (height - ScreenShape::Safe().bottom - ShoesReach) / height);
}

/// As a share of the screen's height from the top: the bottom of the score and its combo tag, which the ring that
/// opens round a high ball must stay under.
float Ceiling() {
    const UIController* hud = UIController::instance();
    const float height = ScreenShape::Height();
    if (!hud || !hud->inGameScore || height <= 0) return DefaultCeiling;
    return std::clamp((height - hud->inGameScore->WorldBounds().min.y + Clearance) / height, 0.0f, 0.5f);
}

/// As a share of the screen's height from the top: the highest that the ring may reach where no score is shown, as in a
/// star's show-off, a little under the safe area's top.
float OpenCeiling() {
    const float height = ScreenShape::Height();
    if (height <= 0) return DefaultCeiling;
    return (ScreenShape::Safe().top + RingRoom) / height;
}

/// How the camera sees: tilted down by `pitch` degrees, and how far up from its axis the top of the screen lies, as the
/// tangent of that angle. A screen taller than the drawn shape sees further up and down.
struct View {
    float pitch = 0;
    float halfHeight = 0;

    /// `heightening` is the camera's: 1 on the drawn shape.
    View(float pitchDegrees, float fieldOfView, float heightening)
        : pitch{Radians(pitchDegrees)}, halfHeight{std::tan(Radians(fieldOfView / 2)) * heightening} {}

    /// The rise over the run, from the camera, of the line that shows at that share of the screen's height from the
    /// top: below the horizon, less than 0.
    [[nodiscard]] float SlopeAt(float share) const { return std::tan(std::atan((1 - 2 * share) * halfHeight) - pitch); }
    /// Where a line of that slope shows, as a share of the screen's height from the top.
    [[nodiscard]] float ShareOf(float slope) const { return (1 - std::tan(std::atan(slope) + pitch) / halfHeight) / 2; }
};

/// The ring reaches as far above the ball on the screen as its radius in metres would at the ball's distance.
Vec3 RingTop(Vec3 apex) {
    apex.y += BallBehaviour::Radius * BallFeedback::OpenRing;
    return apex;
}

/// How far the camera must back away along its rig, which stands at `rest` and faces along -z, for a ball at `apex`
/// to show its ring no higher than `ceiling`, a share of the screen's height from the top.
float RetreatFor(Vec3 apex, Vec3 rest, const View& view, float ceiling) {
    apex = RingTop(apex);
    const float slope = view.SlopeAt(ceiling);
    const float above = apex.y - rest.y, ahead = rest.z - apex.z;
    return (above - slope * ahead) / (RetreatDirection.y - slope * RetreatDirection.z);
}

/// How far the camera, which stands at `rest`, must back away along the line from `feet` through it for `point` to show
/// no higher than `ceiling`, a share of the screen's height from the top.
float RetreatFromFeetFor(Vec3 point, float ceiling, Vec3 rest, Vec3 feet, const View& view) {
    const Vec3 away = glm::normalize(rest - feet);
    const float slope = view.SlopeAt(ceiling);
    const float above = point.y - rest.y, ahead = rest.z - point.z;
    return (above - slope * ahead) / (away.y + slope * away.z);
}

/// As a share of the screen's height from the top: a little under the foot of the results' headline, or nothing while
/// the results show none.
std::optional<float> UnderTheHeadline(const AppGameStatus& results) {
    const float height = ScreenShape::Height();
    if (!results.banner || !results.banner->headline || height <= 0) return std::nullopt;
    const Node& plate = results.banner->headline->node();
    if (!plate.IsActiveInHierarchy()) return std::nullopt;
    return (height - plate.WorldBounds().min.y + HeadlineRoom) / height;
}

/// Behind the results: the top of what the figures stand over, the score columns and the winner's star that rises over
/// a column's corner, or the score panel of a match played alone, as a share of the screen's height from the top, or
/// nothing while none shows. With `heldStar` the star counts while it is held back too, so that the figures stand
/// clear of it before it shows.
std::optional<float> OverTheScores(const AppGameStatus& results, bool heldStar) {
    const float height = ScreenShape::Height();
    std::optional<float> top;
    const auto take = [&top](float up) { top = std::max(top.value_or(up), up); };
    for (const GameStatusTricksBehaviour* column :
         {results.m_LeftTrickStatus.Get(), results.m_rightTrickStatus.Get()}) {
        if (!column || !column->node().IsActiveInHierarchy()) continue;
        float up = column->node().WorldBounds().max.y;
        const Node* star = column->WinnersStar();
        if (star && (heldStar || star->IsActiveInHierarchy())) up = std::max(up, star->WorldBounds().max.y);
        take(up);
    }
    for (const GameResultsModel* layout :
         {results.singleMode.Get(), results.versusMode.Get(), results.championMode.Get()})
        if (layout && layout->scorePanel && layout->scorePanel->IsActiveInHierarchy())
            take(layout->scorePanel->WorldBounds().max.y);
    if (!top || height <= 0) return std::nullopt;
    return (height - *top - ScoresRoom) / height;
}

/// While a replayed run plays over its panel at the screen's foot: the top of the panel, less the room of the shoes, as
/// a share of the screen's height from the top, or nothing while no panel shows.
std::optional<float> OverTheReplayPanel() {
    const UIController* hud = UIController::instance();
    const float height = ScreenShape::Height();
    const Node* panel = hud ? hud->preGameReplayScreen.Get() : nullptr;
    if (!panel || !panel->IsActiveInHierarchy() || height <= 0) return std::nullopt;
    return (height - panel->WorldBounds().max.y - ReplayPanelRoom) / height;
}

/// How far the camera, at `eye` and facing the pitch, must come down for `feet` to show above `floor`, a share of the
/// screen's height from the top.
float DropToShowAbove(Vec3 feet, float floor, Vec3 eye, const View& view) {
    const float ahead = eye.z - feet.z;
    if (ahead <= 0) return 0;
    return std::max(0.0f, view.SlopeAt(floor) * ahead - (feet.y - eye.y));
}

/// How far the camera, at `eye` and facing the pitch, must rise for `point` to show under `floor`, a share of the
/// screen's height from the top.
float RiseToShowUnder(Vec3 point, float floor, Vec3 eye, const View& view) {
    const float ahead = eye.z - point.z;
    if (ahead <= 0) return 0;
    return std::max(0.0f, (point.y - eye.y) - view.SlopeAt(floor) * ahead);
}

/// A replayed run's panel lies higher than the match's cards: from `goal`, a place of this node beside its rig, the
/// camera comes down as far as keeps the star's `feet` over the panel's `floor`, and then backs away along the line
/// from the feet, which keeps them where they show, as far as keeps the ring of a ball at `apex` under the score.
Vec3 KeepFeetOverTheReplayPanel(const Node& framing, Vec3 goal, Vec3 apex, Vec3 feet, float floor, const View& view) {
    const Quat rig = framing.Parent()->Rotation();
    const Vec3 rest = framing.Parent()->Position();
    Vec3 eye = rest + rig * goal;
    eye.y -= DropToShowAbove(feet, floor, eye, view);
    const float back = RetreatFromFeetFor(RingTop(apex), Ceiling(), eye, feet, view);
    eye += glm::normalize(eye - feet) * std::clamp(back, 0.0f, LongestRetreat);
    return glm::inverse(rig) * (eye - rest);
}

/// Behind the results, whose score panel the star stands over, the camera backs away for a high ball of the replay
/// along the line from the star's feet through it, so that the feet keep their place above the panel where the match's
/// retreat would lower them: how far, for the ball at `apex`. A won match's star jumps for joy under the headline as
/// the results open, and the camera backs away as far again as keeps the hair under it at the top of the jump.
float ResultsRetreatFor(Vec3 apex, Vec3 rest, Vec3 feet, const View& view) {
    float needed = RetreatFromFeetFor(RingTop(apex), Ceiling(), rest, feet, view);
    const AppGameStatus* results = FindComponent<AppGameStatus>();
    if (results && results->Celebrates() && !results->CameraHasBackedAway()) {
        if (const std::optional<float> ceiling = UnderTheHeadline(*results))
            needed = std::max(needed, RetreatFromFeetFor(feet + Vec3{0, JumpingTop, 0}, *ceiling, rest, feet, view));
    }
    return needed;
}

/// How the main camera leans from this node into a movement, in the world: its `z` toward the star is less than 0.
using Leans = std::span<const Vec3>;

/// How high this node stands in a champions' challenge, `distance` in front of the star: where the star's feet stand at
/// rest, `restFeet` as a share of the screen's height, unless the camera, leaning by any of `leans`, would then show
/// the ring's top at `ringTop` or the star's hair over the ceiling, or the feet under the floor.
float FreeHeight(float distance, Vec3 ringTop, float restFeet, Leans leans, const View& view) {
    const float up = view.SlopeAt(Ceiling()), down = -view.SlopeAt(Floor());
    float lowest = std::numeric_limits<float>::lowest(), highest = std::numeric_limits<float>::max();
    for (const Vec3 lean : leans) {
        const float seen = distance + lean.z;
        lowest = std::max({lowest, ringTop.y - (seen - ringTop.z) * up - lean.y, FigureTop - seen * up - lean.y});
        highest = std::min(highest, seen * down - lean.y);
    }
    return std::clamp(-distance * view.SlopeAt(restFeet), lowest, std::max(lowest, highest));
}

/// How far in front of the star this node, `height` up, must stand for the ring at its widest round a ball at each of
/// `path` to show whole inside the safe area's sides, with the camera leaning by any of `leans` from the rig's place
/// across, `rigX`. The star stands at the origin, and the camera's rig faces it.
float SidewaysDistance(const std::vector<Vec3>& path, float rigX, float height, Leans leans, const View& view) {
    const float width = ScreenShape::Width();
    const SafeInsets safe = ScreenShape::Safe();
    const float halfWidth = view.halfHeight * ScreenShape::Aspect();
    float distance = 0;
    for (const Vec3 lean : leans) {
        for (const Vec3& ball : path) {
            const float aside = ball.x - rigX - lean.x;
            const float keep = BallFeedback::RingInk + RingRoom + (aside < 0 ? safe.left : safe.right);
            const float share = 1 - 2 * keep / width;
            if (share <= 0 || halfWidth <= 0) continue;
            // Seen that far along the camera's axis, the ring's outer side reaches the safe area's side.
            const float depth =
                (std::abs(aside) + BallBehaviour::Radius * BallFeedback::OpenRing) / (halfWidth * share);
            const float above = (height + lean.y - ball.y) * std::sin(view.pitch);
            distance = std::max(distance, ball.z + (depth - above) / std::cos(view.pitch) - lean.z);
        }
    }
    return distance;
}

/// Where, from its rest, the camera stands in a champions' challenge, whose screen keeps no strip of cards at its foot:
/// as near as the rest, or nearer on a screen taller than the drawn shape so that the star fills as much of its height,
/// the feet where they stand at rest; for a high ball it rises before it backs away, the star's feet as low as the
/// floor, so that the ring stays under the score with the star as large as that leaves it. It backs away further
/// where a taller screen, which it sees less of the pitch's width on from nearer, would cut the ring round a ball
/// played out to the side, at any of `path`, and stands no nearer than `least`. What the camera shows is kept for each
/// of `leans`; the ring reaches no higher than `ringTop`.
Vec3 FreeFootOffset(Vec3 ringTop, const std::vector<Vec3>& path, Leans leans, float least, Vec3 rest, const View& view,
                    const View& drawn) {
    const float up = view.SlopeAt(Ceiling()), down = -view.SlopeAt(Floor());
    // The star stands at the origin, its feet on the ground.
    const float restFeet = drawn.ShareOf(-rest.y / rest.z);
    float distance = std::max(least, rest.z * drawn.halfHeight / view.halfHeight);
    // Nearer than that, the ring over the ceiling and the feet under the floor could not both be kept.
    for (const Vec3 lean : leans)
        distance =
            std::max({distance, (ringTop.y + ringTop.z * up) / (up + down) - lean.z, FigureTop / (up + down) - lean.z});
    float height = FreeHeight(distance, ringTop, restFeet, leans, view);
    // The height follows the distance a little: a few rounds settle both.
    for (int round = 0; round < 3; ++round) {
        distance = std::max(distance, SidewaysDistance(path, rest.x, height, leans, view));
        height = FreeHeight(distance, ringTop, restFeet, leans, view);
    }
    return {0, height - rest.y, rest.z - distance};
}

/// How far, along its rig, the camera moves in a mini-game, `distance` from the star: back along the line through the
/// bottom middle of the screen, where the stage painted behind the star has its feet, just far enough for its widest
/// reach to show whole on a narrow screen. `turn` is the camera's own, on its rig.
Vec3 MiniGameOffset(float distance, Quat turn, const View& view) {
    const float seen = distance * view.halfHeight * ScreenShape::Aspect();
    if (seen <= 0 || seen >= FigureHalfWidth) return Vec3{0};
    const Vec3 towardFeet = glm::normalize(Vec3{0, (1 - 2 * MiniGameStageFeet) * view.halfHeight, 1});
    return turn * towardFeet * -(distance * (FigureHalfWidth / seen - 1));
}

/// A point that the camera, standing at `eye`, sees: across the screen and up from its foot in points, how far away
/// along its axis, and how many points a metre across makes there.
struct Seen {
    float x = 0, depth = 0, perMetre = 0, y = 0;
};

Seen SeenFrom(const Camera& camera, Vec3 eye, Vec3 point) {
    const Vec3 local = glm::inverse(camera.node().Rotation()) * (point - eye);
    const float upright = camera.ViewHeightAt(local.z), across = upright * camera.Aspect();
    const float width = ScreenShape::Width(), height = ScreenShape::Height();
    if (local.z <= 0 || across <= 0) return {width / 2, 0, 0, height / 2};
    return {(local.x / across + 0.5f) * width, local.z, width / across, (local.y / upright + 0.5f) * height};
}

/// Seen from where the camera would stand, the line from the star's feet along which it backs away, which keeps the
/// feet where they show: how high they show, in points up from the screen's foot, and the move along the rig that takes
/// the camera as far again from them.
struct FromTheFeet {
    float feet = 0;
    Vec3 away{0};
};
/// From that eye and the ball as seen from it; nothing where the feet lie out of sight.
using FeetLine = std::function<std::optional<FromTheFeet>(Vec3 eye, const Seen& ball)>;

/// `goal`, backed away along `line` as far as lets a Perfect burst round a ball at `ball` keep `share` of its reach
/// past the ball under `ceiling`, in points up from the screen's foot. The camera moves with `framing`, which comes to
/// stand at `goal`.
Vec3 BackAwayForTheBurst(Vec3 goal, const Node& framing, const Camera& camera, Vec3 ball, float share, float ceiling,
                         const FeetLine& line) {
    const Quat rig = framing.Parent()->Rotation();
    // Backing away shrinks the picture toward the feet, the burst's points of ink round the ball less than the rest:
    // a few rounds settle it.
    for (int round = 0; round < 3; ++round) {
        const Vec3 eye = camera.node().Position() + rig * (goal - framing.LocalPosition());
        const Seen seen = SeenFrom(camera, eye, ball);
        const std::optional<FromTheFeet> feet = line(eye, seen);
        if (seen.perMetre <= 0 || !feet) return goal;
        const float top =
            seen.y + GradeEffect::HighestReach(BallHitRange::Perfect, BallBehaviour::Radius * seen.perMetre, share);
        if (top <= ceiling || ceiling <= feet->feet) return goal;
        goal += feet->away * ((top - feet->feet) / (ceiling - feet->feet) - 1);
    }
    return goal;
}

/// In points from the screen's left: the room that the technique mini-game leaves its star across the screen, from
/// the combo bar with the star's card under it to the gauge, or nothing outside that game.
std::optional<std::pair<float, float>> TechniqueRoom() {
    const StallController_PingPong* game = FindComponent<StallController_PingPong>();
    if (!game || !game->track) return std::nullopt;
    float left = ScreenShape::Safe().left;
    if (const ComboController* combo = ComboController::Instance.Get()) {
        const Node& bar = combo->node();
        left = std::max(left, bar.WorldBounds().max.x);
        for (const Node* part : bar.Children())
            if (part->HasRect() && part->IsActiveInHierarchy()) left = std::max(left, part->WorldBounds().max.x);
    }
    return std::pair{left + SpreadRoom, game->track->WorldBounds().min.x - SpreadRoom};
}

/// In a mini-game the star stands alone.
std::optional<Vec3> StarInSight(const BaseGameController& match) {
    for (const Actor& actor : match.actors)
        if (actor.body && actor.body->IsActiveInHierarchy()) return actor.body->Position();
    return std::nullopt;
}

/// The player's star, behind the results.
const Node* ResultsStar(const BaseGameController& match) {
    if (!Scenes::IsPresent(AppGameStatus::SceneName) || match.actors.empty()) return nullptr;
    return match.actors.front().body.Get();
}

/// Where, from its rest, the camera stands to show the star as it shows from `drawnOffset` on the drawn shape: on a
/// taller screen, which sees further up and down, nearer by as much, so that the star keeps its share of the height,
/// its feet where the drawn shape shows them.
Vec3 KeepingTheDrawnSize(Vec3 rest, Vec3 drawnOffset, const View& view, const View& drawn) {
    const float drawnDistance = rest.z - drawnOffset.z, drawnHeight = rest.y + drawnOffset.y;
    const float feet = drawn.ShareOf(-drawnHeight / drawnDistance);
    const float distance = drawnDistance * drawn.halfHeight / view.halfHeight;
    return {0, -distance * view.SlopeAt(feet) - rest.y, rest.z - distance};
}

/// Where, from its rest, the camera stands for a match's stall: backed away and lowered by the stall's offset on the
/// drawn shape, to make room for the stall bar under the star, and on a taller screen, which the bar's floor keeps as
/// many points high, raised as far as shows the feet as many points over the screen's foot. The star keeps the drawn
/// shape's width, which the widest stall's hands need, and the sky over it takes the rest of the height.
Vec3 StallFraming(Vec3 rest, const View& view, const View& drawn) {
    const float distance = rest.z - StallOffset.z, height = rest.y + StallOffset.y;
    const float drawnFeet = drawn.ShareOf(-height / distance);
    const float feet = 1 - (1 - drawnFeet) * drawn.halfHeight / view.halfHeight;
    return {0, -distance * view.SlopeAt(feet) - rest.y, StallOffset.z};
}

/// Where, from its rest, the camera stands for a champions' challenge's stall: backed away and lowered by the stall's
/// offset on the drawn shape, to make room for the stall bar under the star, and on a taller screen nearer by as much
/// as the rest of the challenge stands.
Vec3 FreeStallOffset(Vec3 rest, const View& view, const View& drawn) {
    return KeepingTheDrawnSize(rest, StallOffset, view, drawn);
}

/// Where the ring may yet show round a juggle's ball in flight: from where it is, by the top of its throw while it
/// rises, to where it is caught. The flight runs straight between them across the screen.
std::vector<Vec3> RingPath(const BaseGameController& match) {
    const BallBehaviour& ball = *match.ball;
    if (!ball.ballThrown || ball.isStopped() || !ball.endObj || !match.CurrentMovementIs(MovementType::Juggle))
        return {};
    std::vector<Vec3> path{ball.Position(), ball.endObj->Position()};
    if (!ball.goingDown) path.push_back(ball.Apex());
    return path;
}

} // namespace

/// The highest that the ring round the ball ahead reaches. Round a throw it opens some way into the fall, or closing
/// already as a short throw tops out, and so may reach less high than the top of the throw with the ring at its widest;
/// the ball itself stands under the score all the while. Round a ball that a clip carries, as wide as it opens.
Vec3 CameraFraming::CrestAhead(const BallBehaviour& ball) {
    const Vec3 highest = HighestAhead(ball);
    const BallFeedback* ring = ball.ballFeedback.Get();
    const float drop = highest.y - (ball.endObj ? ball.endObj->Position().y : 0), fall = ball.fallingTime;
    if (!ball.ballThrown || ball.isStopped() || !ring || drop <= 0 || fall <= 0) return RingTop(highest);
    Vec3 crest = highest;
    crest.y += BallBehaviour::Radius;
    constexpr int Steps = 24;
    for (int step = 0; step <= Steps; ++step) {
        const float left = ring->startFeedBackTime * step / Steps, radii = ring->RingRadiiAt(left);
        // The fall from the top of the throw, or the rise to it, takes that many seconds.
        const float fromTop = (left - fall) / fall;
        if (radii > 0)
            crest.y = std::max(crest.y, highest.y - drop * fromTop * fromTop + BallBehaviour::Radius * radii);
    }
    return crest;
}

/// The top of a throw, or else where a ball that a clip carries is heading: a swipe's follow-through may carry it as
/// high as a throw.
Vec3 CameraFraming::HighestAhead(const BallBehaviour& ball) {
    const Vec3 position = ball.Position();
    const Vec3 velocity = Time::Delta() > 0 && m_lastBall ? (position - *m_lastBall) / Time::Delta() : Vec3{0};
    m_lastBall = position;
    if (ball.ballThrown && !ball.isStopped()) return ball.Apex();
    return velocity.y > 0 ? position + velocity * CarriedLookAhead : position;
}

void CameraFraming::HoldSpread(const Node& star, const Camera& camera) {
    const Vec3 eye = camera.node().Position();
    const auto shown = [&](const std::optional<Vec3>& local) {
        return local ? SeenFrom(camera, eye, star.Position() + star.Rotation() * *local).x : 0.0f;
    };
    float leftmost = m_leftmost ? shown(m_leftmost) : std::numeric_limits<float>::max();
    float rightmost = m_rightmost ? shown(m_rightmost) : std::numeric_limits<float>::lowest();
    const Quat back = glm::inverse(star.Rotation());
    for (const JointOnScreen& joint : JointsOnScreen(star, SpreadFlesh)) {
        const Vec3 local = back * (joint.joint->Position() - star.Position());
        if (joint.centre.x < leftmost) leftmost = joint.centre.x, m_leftmost = local;
        if (joint.centre.x > rightmost) rightmost = joint.centre.x, m_rightmost = local;
    }
}

Vec3 CameraFraming::KeepSpreadInRoom(Vec3 goal, const Camera& camera, float halfHeight) {
    const std::optional<std::pair<float, float>> room = TechniqueRoom();
    const BaseGameController* match = GameManager::Instance();
    const Node* star = match ? match->GetCurrentActorGO() : nullptr;
    if (!room || !star) {
        m_leftmost = m_rightmost = std::nullopt;
        return goal;
    }
    HoldSpread(*star, camera);
    if (!m_leftmost || !m_rightmost) return goal;
    const auto [least, most] = *room;
    const Quat rig = node().Parent()->Rotation();
    // The camera moves with this node, which comes to stand at `goal`.
    const auto spread = [&](Vec3 at) {
        const Vec3 eye = camera.node().Position() + rig * (at - node().LocalPosition());
        const Seen left = SeenFrom(camera, eye, star->Position() + star->Rotation() * *m_leftmost);
        const Seen right = SeenFrom(camera, eye, star->Position() + star->Rotation() * *m_rightmost);
        return std::pair{Seen{left.x - left.perMetre * SpreadFlesh, left.depth, left.perMetre},
                         Seen{right.x + right.perMetre * SpreadFlesh, right.depth, right.perMetre}};
    };
    auto [left, right] = spread(goal);
    if (left.perMetre <= 0 || right.perMetre <= 0) return goal;
    // Wider than the room, the star is seen from further off, along the line through its feet as every mini-game
    // backs away, until it fits.
    if (right.x - left.x > most - least) {
        const float depth = (left.depth + right.depth) / 2;
        const Vec3 towardFeet = glm::normalize(Vec3{0, (1 - 2 * MiniGameStageFeet) * halfHeight, 1});
        goal -= node().LocalRotation() * towardFeet * (depth * ((right.x - left.x) / (most - least) - 1));
        std::tie(left, right) = spread(goal);
    }
    // Then across, just as far as keeps it between them: moving to its right, the camera sees the star further left.
    float across = 0;
    if (right.x > most)
        across = (right.x - most) / right.perMetre;
    else if (left.x < least)
        across = (left.x - least) / left.perMetre;
    return goal + glm::inverse(rig) * camera.node().Rotation() * Vec3{across, 0, 0};
}

Vec3 CameraFraming::KeepStallBurstRoom(Vec3 goal, const Camera& camera) {
    const BaseGameController* match = GameManager::Instance();
    const Node* star = match ? match->GetCurrentActorGO() : nullptr;
    const std::optional<float> foot = UIController::ScoreFoot();
    if (!star || !match->ball || !foot || !match->CurrentMovementIs(MovementType::Stall)) return goal;
    const Quat back = glm::inverse(node().Parent()->Rotation());
    // Along the line from the feet through the eye, which keeps them where they show, over the stall bar.
    const auto line = [&](Vec3 eye, const Seen&) -> std::optional<FromTheFeet> {
        const Seen feet = SeenFrom(camera, eye, star->Position());
        if (feet.perMetre <= 0) return std::nullopt;
        return FromTheFeet{feet.y, back * (eye - star->Position())};
    };
    return BackAwayForTheBurst(goal, node(), camera, match->ball->Position(), StallBurstShare, *foot - BurstRoom, line);
}

Vec3 CameraFraming::KeepBurstsUnderTheScore(Vec3 goal, const Camera& camera, float halfHeight) {
    const BaseGameController* match = GameManager::Instance();
    const Node* star = match ? match->GetCurrentActorGO() : nullptr;
    const std::optional<float> foot = UIController::ScoreFoot();
    if (!star || !match->ball || !foot) return goal;
    const Quat back = glm::inverse(star->Rotation());
    const Vec3 ball = back * (match->ball->Position() - star->Position());
    if (!m_highestBall || ball.y > m_highestBall->y) m_highestBall = ball;
    // Along the line through the bottom middle of the screen, where the stage painted behind the star has its feet, as
    // far again as the ball stands ahead of the camera.
    const Vec3 towardFeet =
        node().LocalRotation() * glm::normalize(Vec3{0, (1 - 2 * MiniGameStageFeet) * halfHeight, 1});
    const float feet = (1 - MiniGameStageFeet) * ScreenShape::Height();
    const auto line = [&](Vec3, const Seen& seen) {
        return std::optional{FromTheFeet{feet, -towardFeet * seen.depth}};
    };
    const Vec3 highest = star->Position() + star->Rotation() * *m_highestBall;
    return BackAwayForTheBurst(goal, node(), camera, highest, 1, *foot - BurstRoom, line);
}

void CameraFraming::LateUpdate() {
    const BaseGameController* match = GameManager::Instance();
    const Camera* camera = Camera::Main();
    if (!match || !match->ball || !camera || !node().Parent()) return;
    // A champions' challenge is framed from the first frame, as it waits for its first touch, until its results, which
    // move the rig back to show its replay.
    const bool champions = (match->currentMode == GameMode::Champion || match->currentMode == GameMode::Spectacle) &&
                           match->currentState != GameState::Finished && !Scenes::IsPresent(AppGameStatus::SceneName);
    if (!match->HasStarted() && !champions) return;
    const Vec3 highest = champions ? CrestAhead(*match->ball) : HighestAhead(*match->ball);
    // The swipe's grid is laid out round the ball as the swipe starts, and the ball must stay where it was put.
    if (match->InspectorVariables && match->InspectorVariables->grid->node().IsActiveInHierarchy()) return;
    const Vec3 rest = node().Parent()->Position();
    const float pitch = node().LocalEuler().x;
    const View view{pitch, camera->fieldOfView, camera->Heightening()};
    Vec3 goal = StallOffset;
    if (champions) {
        // It returns from a high ball as slowly as from a retreat.
        m_heldHeight = std::max(highest.y, m_heldHeight - ReturnSpeed * Time::Delta());
        const Vec3 held{highest.x, m_heldHeight, highest.z};
        const View drawn{pitch, camera->fieldOfView, 1};
        // The camera leans in on a movement from where this node puts it, on its way from one move to the next.
        const std::array leans{camera->node().Position() - node().Position(),
                               node().Rotation() * CameraAnimation::LeaningTo()};
        if (Scenes::IsLoaded("StallUI")) {
            goal = FreeStallOffset(rest, view, drawn);
            m_heldSideways = 0;
        } else {
            // Backed away for a ball played out to the side, it returns as slowly.
            const std::vector<Vec3> path = RingPath(*match);
            const float least = m_heldSideways - ReturnSpeed * Time::Delta();
            goal = FreeFootOffset(held, path, leans, least, rest, view, drawn);
            m_heldSideways = std::max(least, SidewaysDistance(path, rest.x, rest.y + goal.y, leans, view));
        }
    } else if (const Node* star = ResultsStar(*match)) {
        // Straight back from the feet: the camera's rig stands in front of them, or between two stars.
        const Vec3 feet{rest.x, star->Position().y, star->Position().z};
        const float needed = ResultsRetreatFor(highest, rest, feet, view);
        m_retreat = std::max(std::clamp(needed, 0.0f, LongestRetreat), m_retreat - ReturnSpeed * Time::Delta());
        Vec3 away = glm::normalize(rest - feet) * m_retreat;
        // Backed away to hold both figures, which stand over the scores, the camera comes down as far as keeps their
        // shoes and the ball clear of the scores and of the winner's star over a corner.
        const AppGameStatus* results = FindComponent<AppGameStatus>();
        const bool backedAway = results && results->CameraHasBackedAway();
        const std::optional<float> floor = results ? OverTheScores(*results, backedAway) : std::nullopt;
        if (floor && backedAway) {
            away.y -= DropToShowAbove(star->Position(), *floor, rest + away, view);
        } else if (floor) {
            // In the close view the scores stand in front of the winner's legs as a card held there: the camera rises
            // as far as hides them from above the knees down, rather than cut through the shins.
            away.y += RiseToShowUnder(star->Position() + Vec3{0, OverTheKnees, 0}, *floor, rest + away, view);
        }
        if (!Scenes::IsLoaded("StallUI")) goal = glm::inverse(node().Parent()->Rotation()) * away;
    } else {
        // A star's show-off has no cards at its foot, and shows the star on a tall screen as large as on the drawn one.
        // Its score is hidden, so that a high ball may rise to the top of the screen.
        const View drawn{pitch, camera->fieldOfView, 1};
        const bool showOff = dynamic_cast<const ShowOffActor*>(match) != nullptr;
        const Vec3 nearer = showOff ? KeepingTheDrawnSize(rest, Vec3{0}, view, drawn) : Vec3{0};
        const float needed =
            RetreatFor(highest, rest + node().Parent()->Rotation() * nearer, view, showOff ? OpenCeiling() : Ceiling());
        m_retreat = std::max(std::clamp(needed, 0.0f, LongestRetreat), m_retreat - ReturnSpeed * Time::Delta());
        if (!Scenes::IsLoaded("StallUI"))
            goal = nearer + RetreatDirection * m_retreat;
        else
            goal = KeepStallBurstRoom(showOff ? nearer + goal : StallFraming(rest, view, drawn), *camera);
        const Node* figure = match->GetCurrentActorGO();
        if (const std::optional<float> floor = OverTheReplayPanel(); floor && figure)
            goal = KeepFeetOverTheReplayPanel(node(), goal, highest, figure->Position(), *floor, view);
    }
    // A mini-game stands its star alone on a painted stage, a champions' challenge's as much as any other's.
    const std::optional<Vec3> star = StarInSight(*match);
    if (MiniGameController::IsOn() && star) {
        goal = MiniGameOffset(glm::length(rest - *star), node().LocalRotation(), view);
        goal = KeepBurstsUnderTheScore(goal, *camera, view.halfHeight);
        goal = KeepSpreadInRoom(goal, *camera, view.halfHeight);
    } else {
        m_highestBall = std::nullopt;
    }
    const bool leaving = glm::length(goal) > glm::length(node().LocalPosition());
    const float share = (leaving ? LeavingResponsiveness : Responsiveness) * Time::Delta();
    node().SetLocalPosition(Lerp(node().LocalPosition(), goal, std::min(share, 1.0f)));
    m_offGoal = glm::length(goal - node().LocalPosition());
}

bool CameraFraming::IsSettling() const {
    // A few centimetres from its place the picture no longer moves to the eye.
    constexpr float Settled = 0.03f;
    return m_offGoal > Settled;
}

} // namespace QovGameLogic
