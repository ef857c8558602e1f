#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

/// Sound as 16-bit samples, the channels interleaved.
struct Wave {
    /// The one layout that is read and written: a plain WAV header of this size, then the samples.
    static constexpr std::size_t HeaderBytes = 44;
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;

    std::vector<std::int16_t> samples;

    static std::optional<Wave> Decode(std::string_view bytes);
    std::string Encode() const;
};

} // namespace nd
