/*
 * Builds a clip out of tracks, each a function that reads its keys at a given time and moves one
 * target. The builder methods wrap their work in Drive, which ties it to the life of its owner,
 * and Apply runs the tracks in the order they were added.
 */
#include "engine/animation/keyed_clip.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace nd {
namespace {

// Keys must be in the order of their times. Before the first key its value holds, after the last
// key the last one, and no keys give a default value. Keys of 0 at second 0 and 10 at second 2
// give 5 at second 1 with the default ease.
template <class T>
T ValueAt(const KeyedClip::Keys<T>& keys, float time) {
    if (keys.empty()) return T{};
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if constexpr (!std::is_same_v<T, bool>) {
        if (next != keys.end()) {
            // Unclamped, so that an ease such as OutBack can overshoot the key. The next key is
            // strictly later than the last, so the span is never zero.
            return LerpUnclamped(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
        }
    }
    return last.value;
}

} // namespace

KeyedClip& KeyedClip::Position(Node& node, Keys<Vec3> localPositions) {
    return Drive(&node, [&node, keys = std::move(localPositions)](float time, float weight) {
        // Blends from where the node is now, which in a cross-fade is where the older clip has
        // just put it.
        node.SetLocalPosition(Lerp(node.LocalPosition(), ValueAt(keys, time), weight));
    });
}

KeyedClip& KeyedClip::Anchored(Node& node, Keys<Vec2> anchoredPositions) {
    return Drive(&node, [&node, keys = std::move(anchoredPositions)](float time, float weight) {
        node.SetAnchoredPosition(Lerp(node.AnchoredPosition(), ValueAt(keys, time), weight));
    });
}

KeyedClip& KeyedClip::Euler(Node& node, Keys<Vec3> localDegrees) {
    return Drive(&node, [&node, keys = std::move(localDegrees)](float time, float weight) {
        // Keys are interpolated as degrees before they become a rotation, so 0 to 360 makes a full
        // turn.
        node.SetLocalRotation(Blend(node.LocalRotation(), FromEuler(ValueAt(keys, time)), weight));
    });
}

KeyedClip& KeyedClip::Scale(Node& node, Keys<Vec3> scales) {
    return Drive(&node, [&node, keys = std::move(scales)](float time, float weight) {
        node.SetLocalScale(Lerp(node.LocalScale(), ValueAt(keys, time), weight));
    });
}

KeyedClip& KeyedClip::Active(Node& node, Keys<bool> states) {
    return Drive(&node, [&node, keys = std::move(states)](float time, float) { node.SetActive(ValueAt(keys, time)); });
}

KeyedClip& KeyedClip::Value(const Object* owner, Keys<float> values, std::function<void(float)> set) {
    return Drive(owner,
                 [keys = std::move(values), set = std::move(set)](float time, float) { set(ValueAt(keys, time)); });
}

KeyedClip& KeyedClip::Drive(const Object* owner, std::function<void(float, float)> apply) {
    m_tracks.push_back([target = RefBase{owner}, apply = std::move(apply)](float time, float weight) {
        // The tracks hold plain references to their nodes, so this check has to come before the
        // call.
        if (!target.IsGone()) apply(time, weight);
    });
    return *this;
}

KeyedClip& KeyedClip::Call(float time, Action action) {
    return Mark({.time = time, .action = std::move(action)});
}

KeyedClip& KeyedClip::Mark(ClipEvent event) {
    // An event beyond the end would not be reached in time, so it moves to the end: 0.5 in a clip
    // of 0.3 fires at 0.3. The length must therefore be set first, as AddKeyed does.
    event.time = std::min(event.time, length);
    const auto later =
        std::find_if(events.begin(), events.end(), [&](const ClipEvent& other) { return other.time > event.time; });
    // Goes in behind events of the same time, so those fire in the order they were added.
    events.insert(later, std::move(event));
    return *this;
}

KeyedClip& KeyedClip::Loop() {
    loops = true;
    return *this;
}

void KeyedClip::Apply(float time, float weight) {
    for (const auto& track : m_tracks) track(std::min(time, length), weight);
}

} // namespace nd
