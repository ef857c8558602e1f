#include "driver/play/player.h"

#include <chrono>
#include <map>

#include "driver/command.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_manager.h"

namespace QovGameLogic::driving {
namespace {

constexpr float HumanJitter = 0.05f;
/// A match at rest for this many seconds is over. The two halves of a tournament are closer together than that.
constexpr float RestLimit = 6;
/// A match that stays on one movement for this long has hung.
constexpr float MovementLimit = 60;

auto& Ways() {
    // Outlives every run: ways register before main.
    static std::multimap<int, std::function<Turn(Player&)>, std::greater<>> ways;
    return ways;
}

/// What `state` says of the last run that was played. The replay behind the results would overwrite the match's own.
struct LastRun {
    int score = 0;
    std::vector<int> grades;
} lastRun;

/// Of the last run that was played `drawn`: the mean wall time of a whole frame, in milliseconds.
double drawnFrameMs = 0;
const StartState drawnFrameMsAtStart{drawnFrameMs};

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RememberRun() {
    const BaseGameController* match = GameManager::Instance();
    if (match && match->HasStarted() && !match->isReplay)
        lastRun = {match->scoreCountPlayer, match->inputCareTaker.GetMementoStory()};
}

bool IsAtRest(const BaseGameController* match) {
    if (!match) return true;
    return match->currentState == GameState::NoEvent ||
           (match->currentState == GameState::Finished && match->ball->onGround);
}

Turn AskWays(Player& player) {
    for (const auto& [priority, way] : Ways()) {
        if (const Turn turn = way(player); turn != Turn::Pass) return turn;
    }
    return Turn::Pass;
}

/// `play SKILL [drawn] [SECONDS] [until CONDITION]`.
void PlayCommand(Driver& driver, Words& words) {
    const std::optional<Skill> skill = ParseEnum<Skill>(words.Next());
    if (!skill) throw Failure("play perfect, good, miss or human");
    PlayOptions options{.skill = *skill, .drawn = words.Take("drawn")};
    bool awaits = words.Take("until");
    if (!awaits && !words.IsEmpty()) {
        options.seconds = words.Number();
        awaits = words.Take("until");
    }
    if (!awaits && !words.IsEmpty()) throw Failure("play SKILL [drawn] [SECONDS] [until CONDITION]");
    if (!awaits) return Player(driver, options).Play();
    // What a match shows at a moment, such as a mini-game, comes a little sooner or later along another path.
    const std::string awaited = Words{words}.Rest();
    options.until = ReadCondition(words);
    Player(driver, options).Play();
    if (!options.until()) throw Failure("the match went by without " + awaited);
}

const CommandRegistration command{"play", PlayCommand};

const StateRegistration state{[](Json& report) {
    RememberRun();
    report.Set("score", lastRun.score).Set("grades", ToJson(lastRun.grades)).Set("frameMs", drawnFrameMs);
}};

} // namespace

WayRegistration::WayRegistration(int priority, std::function<Turn(Player&)> way) {
    Ways().emplace(priority, std::move(way));
}

Player::Player(Driver& playedBy, PlayOptions options)
    : driver{playedBy}, skill{options.skill}, m_options{std::move(options)} {}

void Player::Step() {
    if (m_options.beforeFrame) m_options.beforeFrame();
    if (m_options.drawn) Draw();
    driver.Step();
    m_played += driver.FrameSeconds();
    RememberRun();
}

void Player::Draw() {
    driver.GetWindow().Draw();
    // Reading a pixel waits until the frame is really drawn.
    Renderer::ReadFrame({.width = 1, .height = 1});
    const double now = WallMilliseconds();
    if (m_lastDrawn) {
        m_drawnMs += now - *m_lastDrawn;
        drawnFrameMs = m_drawnMs / ++m_framesDrawn;
    }
    m_lastDrawn = now;
}

void Player::Wait(float seconds) {
    for (const float until = m_played + seconds; m_played < until;) Step();
}

void Player::Tap(Vec2 point) {
    Input::FeedPress(point);
    Input::FeedRelease(point);
}

float Player::Jitter() {
    if (skill != Skill::Human) return 0;
    // Twelve even draws add up to a bell with a deviation of 1.
    float sum = -6;
    for (int draw = 0; draw < 12; ++draw) sum += driver.Dice().Value();
    return sum * HumanJitter;
}

void Player::Play() {
    driver.Until("a match", [] {
        return GameManager::Instance() && GameManager::Instance()->HasStarted() && !Scenes::IsPresent("GameStatus");
    });
    float lastActive = 0, lastMoved = 0;
    int movement = -1;
    while (!Scenes::IsPresent("GameStatus") && m_played < m_options.seconds.value_or(INFINITY)) {
        if (m_options.until && m_options.until()) return;
        const Turn turn = AskWays(*this);
        if (turn == Turn::Done) return;
        Step();

        const BaseGameController* match = GameManager::Instance();
        if (turn == Turn::Taken || !IsAtRest(match)) lastActive = m_played;
        if (m_played - lastActive > RestLimit) return;
        if (match && std::exchange(movement, match->MovementNumber()) != match->MovementNumber()) lastMoved = m_played;
        if (!m_options.seconds && m_played - lastMoved > MovementLimit) {
            throw Failure(Format("the match hangs at movement {0}, in state {1}", movement,
                                 match ? EnumName(match->currentState) : "none"));
        }
    }
}

} // namespace QovGameLogic::driving
