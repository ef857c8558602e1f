#pragma once

#include <algorithm>
#include <vector>

namespace nd::protocol {

/// How many times its points a movement is worth, by grade. A bot past the first levels scores about 2.8 times its
/// points, so the Perfect multipliers decide how often a good player beats one.
struct Multipliers {
    /// For a Perfect, by the number of Perfects just before it; longer streaks keep the last entry.
    std::vector<int> comboMultiplier{3, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    int excelentMultiplier = 2;
    int goodMultiplier = 1;

    [[nodiscard]] int ForPerfect(int streak) const {
        return comboMultiplier[std::clamp(streak, 0, static_cast<int>(comboMultiplier.size()) - 1)];
    }
};

} // namespace nd::protocol
