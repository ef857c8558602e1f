#include "engine/math/curve.h"

namespace nd {

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;

    std::size_t index = 0;
    while (m_keys[index + 1].time <= time) ++index;
    const Key from = m_keys[index], to = m_keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = (1 - t) * TangentAt(index) - t * TangentAt(index + 1);
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAfter(std::size_t index) const {
    const float span = m_keys[index + 1].time - m_keys[index].time;
    return span > 0 ? (m_keys[index + 1].value - m_keys[index].value) / span : 0;
}

float Curve::TangentAt(std::size_t index) const {
    if (index == 0) return SlopeAfter(0);
    if (index + 1 == m_keys.size()) return SlopeAfter(index - 1);
    // The harmonic mean of the two slopes keeps each stretch between its keys.
    const float before = SlopeAfter(index - 1), after = SlopeAfter(index);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return Color::White();
    for (std::size_t index = 1; index < stops.size(); ++index) {
        const Stop &from = stops[index - 1], &to = stops[index];
        if (time <= to.time) return Lerp(from.color, to.color, InverseLerp(from.time, to.time, time));
    }
    return stops.back().color;
}

} // namespace nd
