/*
 * Turns the ratio of time passed into a progress value along a named curve. Eased clamps the ratio
 * and settles the end itself, and several Out curves are their In curve turned round: 1 - in(1 -
 * t). Results may leave 0 to 1, as with the Back curves.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/math.h"

namespace nd {
namespace {

float BackIn(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    // Negative until t reaches about 0.63, which is the pull backwards.
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

/// A fall and three ever lower hops, each a parabola under the same gravity.
float BounceOut(float t) {
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    const float halfHop = time < 2 ? 0.5f : (time < 2.5f ? 0.25f : 0.125f);
    // The apexes lie at 1.5, 2.25 and 2.625. For t = 0.6, time is 1.65, 0.15 past the first, so
    // the result is 0.75 + 0.0225.
    const float fromApex = time - (3 - 3 * halfHop);
    return 1 - halfHop * halfHop + fromApex * fromApex;
}

float InOut(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

} // namespace

float Eased(Ease ease, float ratio) {
    const float t = Clamp01(ratio);
    // OutExpo would stop about 0.001 short of 1, so the end is given exactly.
    if (t == 1) return ease == Ease::Punch ? 0 : 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InBack: return BackIn(t);
        case Ease::OutBack: return 1 - BackIn(rest);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::Punch: return 1.35f * rest * rest * std::sin(t * 3 * Pi);
    }
    return t;
}

} // namespace nd
