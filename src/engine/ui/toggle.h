/*
 * Flips a stored flag on each click and reports real changes.
 */
#pragma once

#include "engine/ui/control.h"

namespace nd {

/// On or off; a tap switches it.
class Toggle : public Control {
public:
    [[nodiscard]] bool IsOn() const { return m_on; }
    void SetOn(bool on, Notify notify = Notify::Yes) {
        // The flag is stored first, so a listener that calls IsOn gets the new state.
        if (std::exchange(m_on, on) != on && notify == Notify::Yes) onChanged(on);
    }

    [[nodiscard]] bool WantsClicks() const override { return true; }
    void OnClick() override { SetOn(!m_on); }

    Event<bool> onChanged;

private:
    bool m_on = false;
};

} // namespace nd
