#include "driver/watch.h"

#include "driver/command.h"
#include "driver/match_faults.h"
#include "driver/screen_faults.h"

namespace QovGameLogic::driving {
namespace {

/// One window may fade out while the next comes in; two that stay open together are a fault.
constexpr double LongestOverlap = 0.5;

struct Watch {
    bool windows = false;
    bool match = false;
    std::optional<double> twoWindowsSince;
};

std::optional<Watch> watch;
const StartState watchAtStart{[] { watch.reset(); }, [] { return !watch; }};

/// `watch windows` fails from then on when more than one window stays open, `watch match` on the first frame of a
/// match in which one part of its picture covers another, and `watch off` stops; `watch windows match` does both.
void StartWatch(Driver&, Words& words) {
    watch.reset();
    if (words.Take("off")) return;
    Watch wanted;
    while (!words.IsEmpty()) {
        if (words.Take("windows")) {
            wanted.windows = true;
        } else if (words.Take("match")) {
            wanted.match = true;
        } else {
            throw Failure{"watch windows, watch match, or watch off"};
        }
    }
    if (!wanted.windows && !wanted.match) throw Failure{"watch windows, watch match, or watch off"};
    watch = wanted;
}

void WatchWindows() {
    const std::vector<std::string> windows = ScreenFaults::WindowsAtOnce();
    if (windows.empty()) {
        watch->twoWindowsSince.reset();
        return;
    }
    if (!watch->twoWindowsSince) watch->twoWindowsSince = Time::RealNow();
    if (Time::RealNow() - *watch->twoWindowsSince > LongestOverlap)
        throw Failure{"windows open at once: " + Join(windows, ", ")};
}

const CommandRegistration command{"watch", StartWatch};

} // namespace

void WatchFrame() {
    if (!watch) return;
    if (watch->windows) WatchWindows();
    if (!watch->match) return;
    if (const std::vector<std::string> faults = MatchFaults::Find(); !faults.empty()) throw Failure{Join(faults, "; ")};
}

} // namespace QovGameLogic::driving
