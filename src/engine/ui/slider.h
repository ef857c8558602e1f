#pragma once

#include "engine/ui/control.h"

namespace nd {

/// A value along the width of its rectangle.
class Slider : public Control {
public:
    [[nodiscard]] float Value() const { return m_value; }
    /// The value as a share of the range.
    [[nodiscard]] float Ratio() const { return InverseLerp(minValue, maxValue, m_value); }
    void SetValue(float value, Notify notify = Notify::Yes);

    [[nodiscard]] bool WantsClicks() const override { return true; }
    [[nodiscard]] bool WantsDrag(Vec2) const override { return true; }
    void OnPress(Vec2 position) override;
    void OnDrag(const Drag& drag) override { OnPress(drag.position); }

    float minValue = 0;
    float maxValue = 1;
    Event<float> onChanged;

private:
    float m_value = 0;
};

} // namespace nd
