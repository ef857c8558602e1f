/*
 * Holds a fixed table of quality levels, ordered from cheapest to best, and the index of the one
 * in use.
 */
#include "engine/render/quality.h"

#include <algorithm>
#include <array>

#include "base/process_state.h"

namespace nd::Quality {
namespace {

constexpr std::array<Settings, 6> AllLevels{{
    {"Lowest", 0, 0.5f},
    {"Low", 0, 0.75f},
    {"Medium", 0, 1},
    {"Good", 4, 0.75f},
    {"High", 4, 0.9f},
    {"Best", 4, 1},
}};
constexpr int BestLevel = AllLevels.size() - 1;

int currentLevel = BestLevel;
const StartState levelAtStart{currentLevel};

} // namespace

std::span<const Settings> Levels() {
    return AllLevels;
}

int Level() {
    return currentLevel;
}

void SetLevel(int level) {
    // Clamping keeps the index valid for Current, which does not check it: 9 becomes 5 and -1
    // becomes 0.
    currentLevel = std::clamp(level, 0, BestLevel);
}

const Settings& Current() {
    return AllLevels[currentLevel];
}

} // namespace nd::Quality
