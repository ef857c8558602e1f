/*
 * Blends a gradient's colour between the two evenly spaced stops around a fraction.
 */
#include "engine/paint/shape_style.h"

#include <algorithm>

namespace nd {

Color Fill::At(float fraction) const {
    if (count == 0) return {0, 0, 0, 0};
    if (count == 1) return stops[0];
    const float place = std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(count - 1);
    // With three stops, fraction 1 gives place 2 but band 1, so t is 1 and stops[2] comes out.
    const int band = std::min(static_cast<int>(place), count - 2);
    const Color &from = stops[band], &to = stops[band + 1];
    const float t = place - static_cast<float>(band);
    return {glm::mix(from.r, to.r, t), glm::mix(from.g, to.g, t), glm::mix(from.b, to.b, t), glm::mix(from.a, to.a, t)};
}

} // namespace nd
