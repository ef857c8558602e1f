/*
 * Finds what lies under the pointer and turns the frame's input into press, drag, click, wheel and
 * selection calls. Dispatch handles the wheel, then a press, then dragging and release, so a press
 * and release within one frame can still make a click. Nodes are hit-tested from the topmost down,
 * and the control is then sought upwards from the topmost hit. What was touched, pressed, dragged
 * and selected is kept in one shared state from frame to frame.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

namespace nd::Pointer {
namespace {

struct State {
    Ref<Node> touched;
    Ref<Control> pressed, dragged, selected;
    Vec2 lastPosition{0};

    bool IsFresh() const { return !touched && !pressed && !dragged && !selected && lastPosition == Vec2{0}; }
};

State& TheState() {
    return PerRun<State>();
}

bool Covers(const Node& node, Vec2 point) {
    // Only the flat part of the transform counts, so a node scaled to 0 in z can still be touched.
    const Mat4& world = node.WorldMatrix();
    // The point is brought into the node's own space by undoing the move, then the scale and turn.
    // For a node at (100, 50) scaled by 2, the point (120, 60) becomes (10, 5).
    const glm::mat2 flat{Vec2{world[0]}, Vec2{world[1]}};
    return node.HasRect() && node.LocalBounds().Contains(glm::inverse(flat) * (point - Vec2{world[3]}));
}

bool Catches(const Component* component) {
    if (!component->IsEnabled()) return false;
    if (const auto* graphic = dynamic_cast<const Graphic*>(component)) return graphic->catchesTouches;
    const auto* control = dynamic_cast<const Control*>(component);
    return control && control->catchesTouches;
}

void CollectHits(Node& node, Vec2 point, std::vector<Node*>& hits) {
    if (const Group* group = node.Get<Group>(); group && !group->catchesTouches) return;
    const bool covers = Covers(node, point);
    // A miss ends the search only under a Clip; without one, children that hang out of their
    // parent can still be hit.
    if (!covers && node.Get<Clip>()) return;
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        // Children go in reverse and before their parent, which puts the topmost first. One with
        // its own canvas is left out, as AllAt starts a walk at each canvas.
        if ((*child)->IsActive() && !(*child)->Get<Canvas>()) CollectHits(**child, point, hits);
    }
    const auto& components = node.Components();
    if (covers && std::any_of(components.begin(), components.end(), Catches) && !node.IsDoomed()) hits.push_back(&node);
}

/// The nearest control at or above `node` that says yes, within its canvas.
template <class Ask>
Control* Nearest(Node* node, Ask ask) {
    // The node that holds the canvas is still asked; the walk ends after it.
    for (; node; node = node->Get<Canvas>() ? nullptr : node->Parent()) {
        for (Component* component : node->Components()) {
            auto* const control = dynamic_cast<Control*>(component);
            if (control && control->IsActiveAndEnabled() && ask(*control)) return control;
        }
    }
    return nullptr;
}

Control* ClickTargetOf(Node* node) {
    return Nearest(node, [](const Control& control) { return control.WantsClicks(); });
}

void HandlePress(State& state) {
    const Vec2 point = state.lastPosition = Input::PressPosition();
    state.touched = TopAt(point);
    Control* const target = ClickTargetOf(state.touched);
    // A target that is not interactable still takes the press: no control farther up gets it, and
    // the selection is cleared.
    state.pressed = target && target->IsInteractable() ? target : nullptr;
    Select(state.pressed);
    if (state.pressed) Contain(state.pressed, [&] { state.pressed->OnPress(point); });
}

void BeginDrag(State& state, const Drag& drag) {
    const Vec2 moved = drag.position - drag.start;
    const float distance = glm::length(moved);
    // The distance counts from the press, not from the last frame. A control that refuses the
    // direction leaves the drag to one farther up, so a button inside a vertical ScrollView can
    // still be pulled to scroll it.
    state.dragged = Nearest(state.touched, [moved, distance](const Control& control) {
        return distance > control.dragThreshold && control.WantsDrag(moved) && control.IsInteractable();
    });
    if (!state.dragged) return;
    // A drag taken by another control cancels the press, so Pressed() no longer reports it.
    if (state.pressed != state.dragged) state.pressed = nullptr;
    Contain(state.dragged, [&] { state.dragged->OnDragBegin(drag); });
}

void HandleRelease(State& state, const Drag& drag) {
    // Both are taken out of the state before the calls below, so a handler that asks Pressed()
    // gets null.
    const Ref<Control> pressed = std::exchange(state.pressed, nullptr);
    const Ref<Control> dragged = std::exchange(state.dragged, nullptr);
    state.touched = nullptr;
    // The end of a drag returns here, so it never clicks, even on the control that was pressed.
    if (dragged) return Contain(dragged, [&] { dragged->OnDragEnd(drag); });
    if (pressed && pressed->IsInteractable() && ClickTargetAt(drag.position) == pressed) {
        Contain(pressed, [&] { pressed->OnClick(); });
    }
}

void HandleWheel(float notches) {
    Contain(nullptr, [notches] {
        // OnWheel is itself the question: false passes the wheel on upwards, as from a ScrollView
        // with no room to scroll.
        Nearest(TopAt(Input::PointerPosition()),
                [notches](Control& control) { return control.IsInteractable() && control.OnWheel(notches); });
    });
}

} // namespace

std::vector<Node*> AllAt(Vec2 point) {
    std::vector<Node*> hits;
    const std::vector<Canvas*> canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if ((*canvas)->mode != Canvas::Mode::World) CollectHits((*canvas)->node(), point, hits);
    }
    return hits;
}

Node* TopAt(Vec2 point) {
    const std::vector<Node*> hits = AllAt(point);
    return hits.empty() ? nullptr : hits.front();
}

Control* ClickTargetAt(Vec2 point) {
    return ClickTargetOf(TopAt(point));
}

Control* Pressed() {
    return TheState().pressed;
}

Control* Selected() {
    return TheState().selected;
}

void Select(Control* control) {
    // The new selection is stored before OnDeselect runs, so that handler already sees it.
    // Selecting the same control again calls nothing.
    const Ref<Control> before = std::exchange(TheState().selected, control);
    if (before && before != control) Contain(before, [&] { before->OnDeselect(); });
}

void Dispatch() {
    State& state = TheState();
    if (Input::Wheel() != 0) HandleWheel(Input::Wheel());
    if (Input::PointerPressed()) HandlePress(state);
    if (!Input::PointerHeld() && !Input::PointerReleased()) return;

    const Vec2 position = Input::PointerPosition();
    // The delta is the move since the last dispatch, or since the press in its first frame. From a
    // press at x 100, positions 108 and 110 give 8 and then 2.
    const Drag drag{Input::PressPosition(), position, position - std::exchange(state.lastPosition, position)};
    if (!state.dragged) BeginDrag(state, drag);
    // A drag that began just above also gets its first OnDrag in this same frame.
    if (state.dragged) Contain(state.dragged, [&] { state.dragged->OnDrag(drag); });
    if (Input::PointerReleased()) HandleRelease(state, drag);
}

} // namespace nd::Pointer
