#pragma once

#include "engine/ui/control.h"

namespace nd {

/// Clicks on release. Its two lists run in turn, each over a snapshot, whatever the earlier listeners do.
class Button : public Control {
public:
    /// Runs the listeners as a tap would, whatever covers the button and whether or not it is interactable.
    void Click();

    [[nodiscard]] bool WantsClicks() const override { return true; }
    void OnPress(Vec2 position) override;
    void OnClick() override;

    /// What the scene wires to the button.
    Event<> wired;
    /// What code adds and clears at run time.
    Event<> onClick;
    /// Each list can be switched off, and on again, without losing its listeners.
    bool wiredEnabled = true;
    bool onClickEnabled = true;
    /// Runs after both lists and is not switched off with them.
    Event<> afterClick;
    Event<> onPress;
};

} // namespace nd
