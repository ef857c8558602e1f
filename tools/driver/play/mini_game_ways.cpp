// The ways of playing the three mini-games.

#include "driver/command.h"
#include "driver/play/player.h"
#include "engine/input/input.h"
#include "game/match/combo/combo_controller.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"
#include "game/modes/mini_games/skill/mini_game_shapes_controller.h"
#include "game/modes/mini_games/speed/mini_game_speed_controller.h"
#include "game/modes/mini_games/technique/stall_controller_ping_pong.h"

namespace QovGameLogic::driving {
namespace {

constexpr int Priority = 10;
/// Clear of the HUD's buttons.
constexpr Vec2 Finger{540, 600};

/// Of the last mini-game that was played.
int lastScore = 0;
const StartState lastScoreAtStart{lastScore};

/// How much slower than the best this player is.
float Slowness(Player& player) {
    // Good is a steady 2, while a human varies: a jitter of 0.1 gives 1.4 + 0.2 = 1.6. Miss never
    // gets this far, because WayOf makes no move for it.
    return player.skill == Skill::Perfect ? 1 : player.skill == Skill::Good ? 2 : 1.4f + 2 * player.Jitter();
}

void TapOnce(Player& player, const MiniGameSpeedController&) {
    constexpr float BestInterval = 0.125f;
    player.Tap(Finger);
    // One frame comes off for the tap itself. At 60 frames a second Good waits 0.25 - 0.017 =
    // 0.233 seconds.
    player.Wait(BestInterval * Slowness(player) - player.driver.FrameSeconds());
}

void DrawLoop(Player& player, const MiniGameShapesController&) {
    constexpr float BestSeconds = 0.35f, Radius = 170;
    // At 60 frames a second a perfect loop takes 0.35 * 60 = 21 frames and a good one 42. Below
    // four points it would no longer go round.
    const float frames = std::max(4.0f, std::round(BestSeconds * Slowness(player) / player.driver.FrameSeconds()));
    Input::FeedPress(Finger);
    for (float frame = 1; frame <= frames; ++frame) {
        player.Step();
        const float turn = glm::radians(360 * frame / frames);
        // The circle starts and ends at Finger: the offset is (0, 0) at no turn, (170, 170) at a
        // quarter, (0, 340) at half, and (0, 0) again at the full turn.
        Input::FeedMove(Finger + Radius * Vec2{std::sin(turn), 1 - std::cos(turn)});
    }
    Input::FeedRelease(Finger);
}

/// Holds for as long as the ball is above the middle of the zone.
void FollowBall(Player& player, const StallController_PingPong& game) {
    constexpr float BestReaction = 0.09f;
    // Each wait runs the game, which may end the mini-game meanwhile, so the test below asks this
    // reference before it touches the ball.
    const Ref<const StallController_PingPong> alive = game;
    const auto ballIsAbove = [&] {
        // With the zone at 200 and a bar size of 80, the ball counts as above from 180 upwards.
        return alive && game.ball->AnchoredPosition().y > game.greenRect->AnchoredPosition().y - game.greenBarSize / 4;
    };
    const float reaction = BestReaction * Slowness(player);
    if (!ballIsAbove()) return player.Wait(reaction);
    Input::FeedPress(Finger);
    while (ballIsAbove() && !game.minigameTransition->IsActive() && Time::Scale() > 0) player.Wait(reaction);
    // Reached however the hold ends, by a pause or the mini-game's end too, so that no finger
    // stays down.
    Input::FeedRelease(Finger);
}

template <class Game>
std::function<Turn(Player&)> WayOf(void (*move)(Player&, const Game&)) {
    return [move](Player& player) {
        const Ref<Game> game = FindComponent<Game>();
        const BaseGameController* match = GameManager::Instance();
        if (!game || (match && match->gamePaused)) return Turn::Pass;
        // A move that outlasted the mini-game would land on the match.
        if (player.skill != Skill::Miss && !game->IsInIntro() && !game->minigameTransition->IsActive())
            move(player, *game);
        // Asked again, because the move may have outlived the mini-game. The last score read then
        // stays for the report.
        if (game) lastScore = game->Score;
        return Turn::Taken;
    };
}

void MiniGameCommand(Driver&, Words& words) {
    const std::optional<MiniGames> game = ParseEnum<MiniGames>(words.Next());
    if (!game) throw Failure("minigame speed, skill or technique");
    ComboController::Games = {*game};
}

const WayRegistration speed{Priority, WayOf(TapOnce)};
const WayRegistration skill{Priority, WayOf(DrawLoop)};
const WayRegistration technique{Priority, WayOf(FollowBall)};
const CommandRegistration command{"minigame", MiniGameCommand};
const StateRegistration state{[](Json& report) { report.Set("bonus", lastScore); }};

} // namespace
} // namespace QovGameLogic::driving
