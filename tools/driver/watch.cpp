#include "driver/watch.h"

#include "driver/command.h"
#include "driver/figure_faults.h"
#include "driver/match_faults.h"
#include "driver/screen_faults.h"

namespace QovGameLogic::driving {
namespace {

/// One window may fade out while the next comes in, and one may grow into its place below the coach's strip; two that
/// stay open together, or a title that stays under the coach, are a fault.
constexpr double LongestOverlap = 0.5;

struct Watch {
    bool windows = false;
    bool match = false;
    bool lessons = false;
    std::optional<double> twoWindowsSince;
    std::optional<double> hiddenSince;
};

std::optional<Watch> watch;
const StartState watchAtStart{[] { watch.reset(); }, [] { return !watch; }};

/// `watch windows` fails from then on when more than one window stays open, `watch match` on the first frame of a
/// match in which one part of its picture covers another, `watch lessons` when the coach's strip or figure stays over a
/// window's title, a title in a list or the button that the lesson points at now or next, and `watch off` stops; `watch
/// windows match` does both.
void StartWatch(Driver&, Words& words) {
    watch.reset();
    if (words.Take("off")) return;
    Watch wanted;
    while (!words.IsEmpty()) {
        if (words.Take("windows")) {
            wanted.windows = true;
        } else if (words.Take("match")) {
            wanted.match = true;
        } else if (words.Take("lessons")) {
            wanted.lessons = true;
        } else {
            throw Failure{"watch windows, watch match, watch lessons, or watch off"};
        }
    }
    if (!wanted.windows && !wanted.match && !wanted.lessons)
        throw Failure{"watch windows, watch match, watch lessons, or watch off"};
    watch = wanted;
}

/// Fails once a fault has stood for longer than `LongestOverlap`; a frame without it starts the count again.
void FailWhenItLasts(std::optional<double>& since, const std::vector<std::string>& faults, const std::string& what) {
    if (faults.empty()) {
        since.reset();
        return;
    }
    if (!since) since = Time::RealNow();
    if (Time::RealNow() - *since > LongestOverlap) throw Failure{what + ": " + Join(faults, ", ")};
}

void WatchWindows() {
    FailWhenItLasts(watch->twoWindowsSince, ScreenFaults::WindowsAtOnce(), "windows open at once");
}

void WatchLessons() {
    FailWhenItLasts(watch->hiddenSince, ScreenFaults::UnderTheCoach(), "under the coach");
}

const CommandRegistration command{"watch", StartWatch};

} // namespace

void WatchFrame() {
    if (!watch) return;
    if (watch->windows) WatchWindows();
    if (watch->lessons) WatchLessons();
    if (!watch->match) return;
    if (const std::vector<std::string> faults = MatchFaults::Find(); !faults.empty()) throw Failure{Join(faults, "; ")};
    if (const std::vector<std::string> cut = FigureFaults::FindInMiniGame(); !cut.empty())
        throw Failure{Join(cut, "; ")};
}

} // namespace QovGameLogic::driving
