#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"

namespace QovGameLogic::kit {

/// The look of a toggle, whose knob slides from side to side.
class ToggleView : public Graphic {
public:
    void OnEnable() override { m_slid.reset(); }

    void LateUpdate() override;
    void Paint(Painter& painter, Vec2 size) override;

    Ref<nd::Toggle> toggle;

private:
    [[nodiscard]] float Target() const { return toggle && toggle->IsOn() ? 1 : 0; }

    std::optional<float> m_slid;
};

} // namespace QovGameLogic::kit
