#pragma once

#include "game/prelude.h"

#include "engine/ui/control.h"

namespace nd {
class ScrollView;
}

namespace QovGameLogic::kit {

/// Passes the drags and the wheel's turns that land on its node on to a list that stands in it: the band that a list
/// resting on whole rows leaves under its foot still scrolls the list, as it did when the list ran down to the band's
/// end.
class PassesDragsOn : public Control {
public:
    [[nodiscard]] bool WantsDrag(Vec2 direction) const override;
    void OnDragBegin(const Drag& drag) override;
    void OnDrag(const Drag& drag) override;
    void OnDragEnd(const Drag& drag) override;
    bool OnWheel(float notches) override;

    Ref<ScrollView> list;
};

} // namespace QovGameLogic::kit
