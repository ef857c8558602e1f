#include "game/tutorial/views/forward_target.h"

#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/kit.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/widgets/tutorial_click_ui_block.h"

namespace QovGameLogic {
namespace {

/// Long enough for a screen to hide the button while it refreshes.
constexpr float HiddenSeconds = 1;
/// Long enough for a button to stay grey while prizes fly in.
constexpr float DisabledSeconds = 8;
constexpr float SpotlightPadding = 16;
/// Below this height the hand comes from above, to stay on the screen.
constexpr float LowTarget = 220;

/// A hole in a shade, which is a border wide enough to reach every edge of the screen.
Node& AddSpotlight(Node& parent) {
    constexpr float Shade = 2400;
    Node& spotlight = parent.AddChild("Spotlight", Place::Centre(0, 0));
    spotlight.AddChild("Shade", Place::Fill(-Shade / 2))
        .Add<Shape>(ShapeStyle{
            .radius = kit::PanelRadius + Shade / 2, .border = Shade, .borderColor = kit::Gloom.WithAlpha(0.5f)});
    Node& ring = spotlight.AddChild("Ring", Place::Fill());
    ring.Add<Shape>(ShapeStyle{.radius = kit::PanelRadius, .border = 8, .borderColor = kit::White});
    kit::Pulse(ring);
    return spotlight;
}

} // namespace

ForwardTarget& ForwardTarget::Create(Node& parent, Button& button) {
    Node& root = parent.AddChild("HandCursor", Place::Fill());
    auto& cursor = root.Add<ForwardTarget>();
    cursor.m_target = button;
    cursor.m_pointer = root.AddChild("Pointer", Place::Fill());
    cursor.m_spotlight = AddSpotlight(*cursor.m_pointer);
    cursor.m_hand = AddTappingHand(*cursor.m_pointer, Place::Centre(0, 0));
    button.afterClick.Add(&cursor, [&cursor] { cursor.Finish(cursor.onPressed); });
    if (auto* list = button.node().GetInParents<ScrollView>()) kit::ScrollClearOfStrips(*list, button.node());
    return cursor;
}

void ForwardTarget::LateUpdate() {
    const bool usable = m_target && m_target->IsInteractable();
    m_unusableSeconds = usable ? 0 : m_unusableSeconds + Time::UnscaledDelta();
    const bool shown = m_target && m_target->IsActiveAndEnabled();
    if (m_unusableSeconds > (shown ? DisabledSeconds : HiddenSeconds)) return Finish(onLost);

    // Whatever has come to lie over the target, an alert say, needs its own buttons to be closed.
    const bool reachable = usable && Pointer::ClickTargetAt(m_target->node().WorldBounds().Centre()) == m_target.Get();
    m_pointer->SetActive(reachable);
    HandleButtons(!reachable);
    if (reachable) Follow();
}

void ForwardTarget::Follow() {
    const Bounds2 bounds = m_target->node().WorldBounds();
    const Vec2 centre = bounds.Centre();
    m_spotlight->SetSize(bounds.max - bounds.min + 2 * SpotlightPadding);
    m_spotlight->SetPosition({centre, 0});

    // Off the centre, where the label is.
    const bool fromAbove = centre.y < LowTarget;
    m_hand->SetLocalEuler({0, 0, fromAbove ? 180 : 0});
    m_hand->SetPosition(
        {Lerp(centre.x, bounds.max.x, 0.4f), Lerp(centre.y, fromAbove ? bounds.max.y : bounds.min.y, 0.5f), 0});
}

void ForwardTarget::HandleButtons(bool callState) {
    if (callState) {
        for (const Silenced& other : std::exchange(m_silenced, {})) {
            if (!other.button) continue;
            other.button->wiredEnabled = other.wiredEnabled;
            other.button->onClickEnabled = other.onClickEnabled;
            if (auto* block = other.button->node().Get<TutorialClickUIBlock>()) block->HandleBlock();
        }
    } else if (m_silenced.empty()) {
        for (Button* button : Instances<Button>::Active()) {
            if (button == m_target.Get()) continue;
            m_silenced.push_back(
                {button, std::exchange(button->wiredEnabled, false), std::exchange(button->onClickEnabled, false)});
        }
    }
}

void ForwardTarget::Finish(const Action& outcome) {
    if (m_target) m_target->afterClick.RemoveOwner(this);
    node().SetActive(false);
    node().Destroy();
    outcome();
}

} // namespace QovGameLogic
