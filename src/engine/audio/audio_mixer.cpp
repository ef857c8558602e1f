/*
 * Finds a group's factors in two steps, snapshot then group, and falls back to factors of 1 when
 * either name is unknown.
 */
#include "engine/audio/audio_mixer.h"

namespace nd {

bool AudioMixer::TransitionTo(const std::string& snapshot) {
    if (!snapshots.contains(snapshot)) return false;
    current = snapshot;
    return true;
}

AudioGroup AudioMixer::Group(const std::string& name) const {
    const auto snapshot = snapshots.find(current);
    if (snapshot == snapshots.end()) return {};
    const auto group = snapshot->second.find(name);
    return group == snapshot->second.end() ? AudioGroup{} : group->second;
}

} // namespace nd
