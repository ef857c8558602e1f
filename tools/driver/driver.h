#pragma once

#include "game/prelude.h"

#include <filesystem>
#include <stdexcept>

namespace nd {
class Window;
}

namespace QovGameLogic::driving {

/// A line of a script could not be carried out.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct DriverOptions {
    int framesPerSecond = 60;
    int width = 540, height = 960;
    /// Pixels that a notch takes from the top and a home bar from the bottom.
    int safeTop = 0, safeBottom = 0;
    std::uint64_t seed = 1;
    /// A script plays as a player would, so a refusal of one of the game's calls fails it. A test that sets the game
    /// up behind the service's back may meet refusals on purpose.
    bool failOnRefusals = false;
};

/// Plays the booted game on a virtual clock, through touches and keys alone.
class Driver {
public:
    static constexpr float UntilLimit = 120;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Carries out one line of a script. Throws Failure.
    void Run(std::string_view line);

    /// One frame. Throws Failure when the game logged a fault in it.
    void Step() { Step(FrameSeconds()); }
    void Step(float seconds);
    void Wait(float seconds);
    /// Steps until the condition holds, or that many game seconds have passed.
    bool TryUntil(const std::function<bool()>& condition, float limit);
    /// The same, but running out of time is a Failure that names what was awaited.
    void Until(std::string_view what, const std::function<bool()>& condition, float limit = UntilLimit);

    /// Touches the node of that name, else that text, once it has come to rest. It is given a moment to appear.
    void Tap(std::string_view target);
    /// Touches it only if that can be done now.
    bool TryTap(std::string_view target);
    void TapAt(Vec2 point);
    void DragBetween(Vec2 from, Vec2 to, float seconds = 0.25f);
    void PressKey(Key key);

    /// Opens real GL at the first call.
    Window& GetWindow();
    [[nodiscard]] float FrameSeconds() const { return 1.0f / static_cast<float>(m_options.framesPerSecond); }
    /// The driver's own dice, so that its choices do not disturb the game's.
    Random& Dice() { return m_dice; }
    /// Whether a refusal of one of the game's calls fails the run, for a script that tries what the service must
    /// refuse.
    void FailOnRefusals(bool fail) { m_options.failOnRefusals = fail; }

private:
    DriverOptions m_options;
    Random m_dice;
    std::unique_ptr<Window> m_window;
};

} // namespace QovGameLogic::driving
