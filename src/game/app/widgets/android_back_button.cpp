/*
 * Polls the back key each Update and answers it with a click, a callback or both, if nothing
 * covers the node.
 */
#include "game/app/widgets/android_back_button.h"

#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace QovGameLogic {
namespace {

/// One press gets one answer, even when that answer uncovers another back button in the same frame.
long frameOfLastAnswer = -1;
const StartState frameOfLastAnswerAtStart{frameOfLastAnswer};

// With a button, the click target at its middle must be that very button. Without one, whatever
// lies on top there need only belong to the node's own scene; a node with no rect is tested at the
// screen's centre.
bool IsUncovered(const Node& node, const Button* button) {
    const Bounds2 bounds = node.WorldBounds();
    const Vec2 middle = node.HasRect() ? (bounds.min + bounds.max) / 2.0f : ScreenShape::Size() / 2.0f;
    if (button) return button->IsInteractable() && Pointer::ClickTargetAt(middle) == button;
    const Node* const top = Pointer::TopAt(middle);
    return !top || top->GetScene() == node.GetScene();
}

} // namespace

void AndroidBackButton::Update() {
    if (!Input::KeyPressed(Key::Back) || frameOfLastAnswer == Time::Frame()) return;
    Button* const button = buttonCall ? node().Get<Button>() : nullptr;
    if (!IsUncovered(node(), button)) return;
    // Stamped only after the test above, so a covered button does not use up the press.
    frameOfLastAnswer = Time::Frame();
    if (button) button->Click();
    if (callback) callback();
}

} // namespace QovGameLogic
