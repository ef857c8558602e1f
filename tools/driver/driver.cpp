/*
 * Plays the game one frame at a time on a virtual clock. A script line goes to its registered
 * command, which acts through the driver again; waits and gestures advance the game through
 * Step(float), where faults and refusals become a Failure. Input is fed before a step, so that the
 * frame it runs can take it up.
 */
#include "driver/driver.h"

#include "driver/command.h"
#include "driver/film.h"
#include "driver/list_faults.h"
#include "driver/screen_reader.h"
#include "driver/watch.h"
#include "engine/window/window.h"
#include "game/backend/client/service_client.h"

namespace QovGameLogic::driving {
namespace {

/// How long a target may take to appear and come to rest, in game seconds.
constexpr float TapPatience = 4;
constexpr float RestDistance = 1.5f;

} // namespace

Driver::Driver(DriverOptions options) : m_options{options}, m_dice{options.seed} {
    ScreenShape::Fit({options.width, options.height});
    ScreenShape::SetSafePixels(
        {.top = static_cast<float>(options.safeTop), .bottom = static_cast<float>(options.safeBottom)});
    // Those of whatever ran before the driver took over.
    (void)ServiceClient::TakeRefusals();
}
// Defined here because the header only declares Window, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::Run(std::string_view line) {
    // Inside a line, # opens a comment only after a space, so "a#b" stays whole.
    const std::size_t comment = line.starts_with('#') ? 0 : line.find(" #");
    Words words{line.substr(0, comment)};
    if (words.IsEmpty()) return;
    const std::string name = words.Next();
    const Command* const command = FindCommand(name);
    if (!command) throw Failure{"there is no command " + name};
    (*command)(*this, words);
}

void Driver::Step(float seconds) {
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    Application::Step(seconds);
    if (const auto faults = Log::TakeFaults(); !faults.empty()) throw Failure{"fault: " + Join(faults, "; ")};
    // Refusals are taken even when they may pass, or old ones would fail the first step after the
    // switch is turned on.
    if (const auto refused = ServiceClient::TakeRefusals(); !refused.empty() && m_options.failOnRefusals)
        throw Failure{Join(refused, "; ")};
    ListFaults::RecordFrame();
    FilmFrame(*this);
    WatchFrame();
}

void Driver::Wait(float seconds) {
    TryUntil([] { return false; }, seconds);
}

bool Driver::TryUntil(const std::function<bool()>& condition, float limit) {
    // Half a frame less absorbs rounding: at 60 frames a second, a limit of 1 s ends after 60
    // steps, not 61.
    const double end = Time::RealNow() + limit - FrameSeconds() / 2;
    while (!condition()) {
        if (Time::RealNow() >= end) return false;
        Step();
    }
    return true;
}

void Driver::Until(std::string_view what, const std::function<bool()>& condition, float limit) {
    if (!TryUntil(condition, limit)) throw Failure{Format("waited {0} s in vain for {1}", limit, what)};
}

void Driver::Tap(std::string_view target) {
    std::optional<Vec2> point;
    const auto isAtRest = [&] {
        // The first look has nothing to compare with, so a tap waits at least one frame.
        const std::optional<Vec2> before = std::exchange(point, Screen::Reach(target));
        return before && point && glm::distance(*before, *point) < RestDistance;
    };
    // A target still moving when time runs out is tapped where it was last seen.
    TryUntil(isAtRest, TapPatience);
    if (!point) throw Failure{Screen::WhyUnreachable(target)};
    TapAt(*point);
}

bool Driver::TryTap(std::string_view target) {
    const std::optional<Vec2> point = Screen::Reach(target);
    if (point) TapAt(*point);
    return point.has_value();
}

void Driver::TapAt(Vec2 point) {
    Input::FeedPress(point);
    Input::FeedRelease(point);
    Step();
    // The next frame carries out the loads that the tap asked for.
    Step();
}

void Driver::DragBetween(Vec2 from, Vec2 to, float seconds) {
    Input::FeedPress(from);
    // The extra frame lets the last move reach the end: 0.25 s at 60 frames a second needs the
    // move at 15/60.
    for (float elapsed = 0; elapsed < seconds + FrameSeconds(); elapsed += FrameSeconds()) {
        Input::FeedMove(Lerp(from, to, elapsed / seconds));
        Step();
    }
    Input::FeedRelease(to);
    Step();
}

void Driver::PressKey(Key key) {
    Input::FeedKey(key, true);
    Step();
    Input::FeedKey(key, false);
    Step();
}

Window& Driver::GetWindow() {
    if (!m_window) {
        m_window = std::make_unique<Window>(
            WindowDesc{.title = "Never Drop", .width = m_options.width, .height = m_options.height, .offscreen = true});
    }
    return *m_window;
}

} // namespace QovGameLogic::driving
