#pragma once

#include <map>
#include <string>

#include "base/record.h"

namespace nd {

/// What the mixer does to the channels of one group. Each is a factor.
struct AudioGroup {
    float gain = 1;
    /// Of the high frequencies: towards 0 the sound is muffled.
    float treble = 1;
    float pitch = 1;

    ND_FIELDS(gain, treble, pitch)
};

/// Named settings of all the groups, one of which is in force.
class AudioMixer {
public:
    using Snapshot = std::map<std::string, AudioGroup>;

    /// Switches at once. False, and no change, for an unknown name.
    bool TransitionTo(const std::string& snapshot);
    const std::string& CurrentSnapshot() const { return current; }
    /// A group that the snapshot leaves out passes unchanged.
    AudioGroup Group(const std::string& name) const;

    ND_FIELDS(snapshots, current)

private:
    std::map<std::string, Snapshot> snapshots;
    std::string current;
};

} // namespace nd
