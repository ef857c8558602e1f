#pragma once

#include "game/prelude.h"

#include <functional>
#include <optional>

#include "driver/driver.h"

namespace QovGameLogic::driving {

/// How well `play` plays. `Human` aims at Perfect with an unsteady hand.
ND_ENUM(Skill, Perfect, Good, Miss, Human);

struct PlayOptions {
    Skill skill = Skill::Perfect;
    /// Stops after this many game seconds, even in mid-match.
    std::optional<float> seconds;
    /// Stops as soon as this holds.
    std::function<bool()> until;
    /// Runs before each frame, for a test that disturbs the match or watches it.
    Action beforeFrame;
    /// Draws every frame with real GL, to time the frames as a player's screen would show them.
    bool drawn = false;
};

/// Plays the running match through touches alone. It may look at anything, as a player looks at the screen.
class Player {
public:
    Player(Driver& playedBy, PlayOptions options);

    /// Waits for a match and plays it to its end. Throws Failure when none comes, or when it stops moving.
    void Play();

    /// One frame, for a way whose gesture takes several.
    void Step();
    void Wait(float seconds);
    /// A press and a release, which the next frame takes up.
    void Tap(Vec2 point);
    /// Seconds by which this attempt is late, or early when negative. Always 0 but for `Human`.
    float Jitter();

    Driver& driver;
    const Skill skill;

private:
    void Draw();

    PlayOptions m_options;
    float m_played = 0;
    std::optional<double> m_lastDrawn;
    double m_drawnMs = 0;
    int m_framesDrawn = 0;
};

/// What a way of playing made of this frame.
enum class Turn {
    /// Nothing on the screen is its business: the next way is asked.
    Pass,
    /// It has acted, or is biding its time.
    Taken,
    /// The match is over.
    Done
};

/// Teaches `play` one thing that can be on the screen: a mini-game, a coach's message. Define one at namespace scope
/// in a file of this folder. Before each frame the ways are asked from the highest priority down; juggles, stalls
/// and swipes have priority 0, so whatever covers them takes more.
struct WayRegistration {
    WayRegistration(int priority, std::function<Turn(Player&)> way);
};

} // namespace QovGameLogic::driving
