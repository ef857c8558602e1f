/*
 * Maps a pointer's x along the track to a value and reports real changes.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace nd {

void Slider::SetValue(float value, Notify notify) {
    // In this argument order, not-a-number comes out as minValue.
    const float clamped = std::max(minValue, std::min(value, maxValue));
    if (std::exchange(m_value, clamped) != clamped && notify == Notify::Yes) onChanged(clamped);
}

void Slider::OnPress(Vec2 position) {
    const Bounds2 track = node().WorldBounds();
    SetValue(Lerp(minValue, maxValue, InverseLerp(track.min.x, track.max.x, position.x)));
}

} // namespace nd
