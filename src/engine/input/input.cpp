/*
 * Queues fed events and hands them out frame by frame, so that each answer holds still between two
 * calls of BeginFrame. The Feed functions only append to the queue; BeginFrame empties the frame's
 * record and takes events from the front until one does not fit. What must outlast a frame, such
 * as the held keys and the pointer's position, lives beside that record in the same state.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>
#include <utility>

#include "engine/core/immortal.h"

namespace nd::Input {
namespace {

struct Fed {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp, Text };
    Kind kind;
    Vec2 position{0};
    Key key = Key::Other;
    std::string text;

    bool operator==(const Fed&) const = default;
};

struct ThisFrame {
    bool pressed = false, released = false;
    float wheel = 0;
    std::vector<Vec2> path;
    std::set<Key> keysPressed;
    std::string text;

    bool operator==(const ThisFrame&) const = default;
};

struct State {
    std::deque<Fed> waiting;
    ThisFrame frame;
    bool down = false;
    Vec2 position{0}, pressPosition{0};
    std::set<Key> keysHeld;

    bool operator==(const State&) const = default;
    bool IsFresh() const { return *this == State{}; }
};

State& TheState() {
    return PerRun<State>();
}

/// False for an event that would hide or reorder one that this frame already reports.
bool FitsThisFrame(const ThisFrame& frame, const Fed& event) {
    // A key press after typed text waits, since the frame keeps no order between the two: an "a"
    // followed by Backspace would otherwise look the same as Backspace followed by an "a". Text
    // after a key press fits, so a key and its own text share a frame.
    switch (event.kind) {
        case Fed::Kind::Press: return !frame.pressed && !frame.released;
        case Fed::Kind::Move: return !frame.released;
        case Fed::Kind::KeyDown: return !frame.keysPressed.contains(event.key) && frame.text.empty();
        default: return true;
    }
}

void TakeUpPointer(State& state, const Fed& event) {
    state.position = event.position;
    if (event.kind == Fed::Kind::Press) {
        state.down = state.frame.pressed = true;
        state.pressPosition = event.position;
        // Drops the place where an already held pointer began the frame; the path starts anew at
        // the press.
        state.frame.path.clear();
    }
    // Comes before the release clears `down`, so the path ends where the pointer was let go. Held
    // at A, moved to B and released at C gives A, B, C.
    if (state.down) state.frame.path.push_back(event.position);
    // A release without a press before it moves the position but is not reported as a release.
    if (event.kind == Fed::Kind::Release)
        state.frame.released = std::exchange(state.down, false) || state.frame.released;
}

void TakeUp(State& state, const Fed& event) {
    switch (event.kind) {
        case Fed::Kind::Wheel: state.frame.wheel += event.position.y; break;
        case Fed::Kind::KeyDown:
            state.frame.keysPressed.insert(event.key);
            state.keysHeld.insert(event.key);
            break;
        case Fed::Kind::KeyUp: state.keysHeld.erase(event.key); break;
        case Fed::Kind::Text: state.frame.text += event.text; break;
        default: TakeUpPointer(state, event);
    }
}

} // namespace

bool PointerPressed() {
    return TheState().frame.pressed;
}

bool PointerHeld() {
    return TheState().down || PointerPressed();
}

bool PointerReleased() {
    return TheState().frame.released;
}

Vec2 PointerPosition() {
    return TheState().position;
}

Vec2 PressPosition() {
    return TheState().pressPosition;
}

const std::vector<Vec2>& PointerPath() {
    return TheState().frame.path;
}

float Wheel() {
    return TheState().frame.wheel;
}

bool KeyPressed(Key key) {
    return TheState().frame.keysPressed.contains(key);
}

// A key that goes down and up within one frame has already left `keysHeld`, so the frame's presses
// are asked too.
bool KeyHeld(Key key) {
    return TheState().keysHeld.contains(key) || KeyPressed(key);
}

bool AnyKeyPressed() {
    return !TheState().frame.keysPressed.empty();
}

const std::string& TypedText() {
    return TheState().frame.text;
}

void FeedPress(Vec2 position) {
    TheState().waiting.push_back({.kind = Fed::Kind::Press, .position = position});
}

void FeedMove(Vec2 position) {
    TheState().waiting.push_back({.kind = Fed::Kind::Move, .position = position});
}

void FeedRelease(Vec2 position) {
    TheState().waiting.push_back({.kind = Fed::Kind::Release, .position = position});
}

void FeedWheel(float notches) {
    TheState().waiting.push_back({.kind = Fed::Kind::Wheel, .position = {0, notches}});
}

void FeedKey(Key key, bool down) {
    TheState().waiting.push_back({.kind = down ? Fed::Kind::KeyDown : Fed::Kind::KeyUp, .key = key});
}

void FeedText(std::string text) {
    TheState().waiting.push_back({.kind = Fed::Kind::Text, .text = std::move(text)});
}

void BeginFrame() {
    State& state = TheState();
    state.frame = {};
    if (state.down) state.frame.path.push_back(state.position);
    // Stops at the first event that does not fit, even if later ones would, to keep their order.
    // Of press, release, press, wheel, this frame takes the first two; the second press and the
    // wheel turn wait for the next.
    while (!state.waiting.empty() && FitsThisFrame(state.frame, state.waiting.front())) {
        TakeUp(state, state.waiting.front());
        state.waiting.pop_front();
    }
}

} // namespace nd::Input
