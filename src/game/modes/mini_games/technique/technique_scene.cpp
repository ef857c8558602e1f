#include "engine/ui/clip.h"
#include "game/kit/kit.h"
#include "game/match/combo/score_pooling_system.h"
#include "game/modes/mini_games/mini_game_frame.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"

namespace QovGameLogic {
namespace {

using Game = StallController_PingPong;

// In points, and points a second.
constexpr Vec2 BarSize{124, 760};
constexpr float BallSide = 76, GreenHeight = 150, GreenSpeed = 400, BallSpeed = 170;
// Where the points that it scores float up, below the bonus and clear of the bar.
constexpr float PointsShift = 90, PointsWidth = 520;

/// Paints the whole zone that scores, which hangs half a height below the green bar's own rectangle.
void PaintZone(Painter& painter, Vec2 size, const Game& game) {
    const Area zone{0, 0, size.x, size.y * 1.5f};
    painter.Box(zone, kit::Inked(kit::ColorsOf(kit::Tone::Primary).Face(), 26, 0, 5));
    if (!game.CoversBall()) painter.Box(zone, {.fill = kit::Ink.WithAlpha(0.4f), .radius = 26});
    painter.Icon("chevron-up", {size.x / 2, 30}, 56, kit::Ink);
}

void PaintBall(Painter& painter, Vec2 size, const Game& game) {
    const Vec2 centre = size / 2.0f;
    const float ring = size.x / 2 + 8;
    painter.Circle(centre, ring + 9, {.fill = kit::Ink});
    if (game.HeldShare() > 0) painter.Arc(centre, ring, 0, 360 * game.HeldShare(), 10, kit::Aqua);
    kit::art::Ball(painter, centre, size.x / 2);
}

Node& AddPart(Game& game, Node& parent, std::string name, Vec2 size, void (*paint)(Painter&, Vec2, const Game&)) {
    return kit::Sketch(parent, std::move(name), Place::Centre(size.x, size.y),
                       [self = Ref{&game}, paint](Painter& painter, Vec2 area) { paint(painter, area, *self); })
        .node();
}

void BuildGauge(Game& game) {
    // Drawn over the star, as the rest of the mini-game's HUD is, so that nothing of the star could hide the fill and
    // the ball that the player must watch; the camera keeps the star's hands clear of it besides.
    Node& gauge = game.minigameUI->AddChild("Gauge", Place::TopRight(70, 690, BarSize.x, BarSize.y));
    kit::Enter(gauge, kit::Entrance::Fade);
    game.track = gauge.AddChild("Track", Place::Fill(-14));
    game.track->Add<Shape>(ShapeStyle{.fill = {kit::Night, kit::Ink},
                                      .radius = 38,
                                      .border = 8,
                                      .borderColor = kit::White,
                                      .shadow = kit::DropShadow});
    game.bar = gauge.AddChild("Bar", Place::Centre(BarSize.x, BarSize.y));
    Node& window = gauge.AddChild("Window", Place::Fill());
    window.Add<Clip>();
    game.greenRect = AddPart(game, window, "GreenBar", {BarSize.x - 8, GreenHeight}, PaintZone);
    game.ball = AddPart(game, gauge, "GaugeBall", Vec2{BallSide}, PaintBall);
    // The points that float up as it scores keep to the left of it, where the widest of them reached into the bar.
    game.m_scorePooling->node().SetPlacement(Place::Centre(-PointsShift, 160, PointsWidth, 80));
}

void BuildTechniqueGame(Scene& scene) {
    auto& game = AddMiniGameCanvas(scene).Add<Game>();
    game.greenBarSize = GreenHeight;
    game.barSpeed = GreenSpeed;
    game.ballSpeed = BallSpeed;
    BuildMiniGameFrame(game, {"MiniGameTechnique", "MiniGameTechniqueHowTo", "MiniGameTechniquePrompt", kit::Aqua});
    BuildGauge(game);
    AddRehearsalStar(scene);
}

const SceneRegistration registration{Game::SceneName, BuildTechniqueGame};

} // namespace
} // namespace QovGameLogic
