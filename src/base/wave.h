#pragma once

#include <cstdint>
#include <vector>

namespace nd {

/// Sound as 16-bit samples, the channels interleaved, in the one layout that the game's sounds have.
struct Wave {
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    std::vector<std::int16_t> samples;
};

} // namespace nd
