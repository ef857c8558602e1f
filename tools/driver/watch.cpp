#include "driver/watch.h"

#include "driver/command.h"
#include "driver/screen_faults.h"

namespace QovGameLogic::driving {
namespace {

/// One window may fade out while the next comes in; two that stay open together are a fault.
constexpr double LongestOverlap = 0.5;

struct Watch {
    std::optional<double> twoWindowsSince;
};

std::optional<Watch> watch;
const StartState watchAtStart{[] { watch.reset(); }, [] { return !watch; }};

/// `watch windows` fails from then on when more than one window stays open; `watch off` stops.
void StartWatch(Driver&, Words& words) {
    watch.reset();
    if (words.Take("off")) return;
    if (!words.Take("windows")) throw Failure{"watch windows or watch off"};
    watch = Watch{};
}

const CommandRegistration command{"watch", StartWatch};

} // namespace

void WatchFrame() {
    if (!watch) return;
    const std::vector<std::string> windows = ScreenFaults::WindowsAtOnce();
    if (windows.empty()) {
        watch->twoWindowsSince.reset();
        return;
    }
    if (!watch->twoWindowsSince) watch->twoWindowsSince = Time::RealNow();
    if (Time::RealNow() - *watch->twoWindowsSince > LongestOverlap)
        throw Failure{"windows open at once: " + Join(windows, ", ")};
}

} // namespace QovGameLogic::driving
