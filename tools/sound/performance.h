#pragma once

#include "score.h"

namespace nd::sound {

/// Stereo samples, interleaved, at Wave's rate.
using Samples = std::vector<float>;

/// Plays the tracks of scores on the instruments of a sound font.
class Performance {
public:
    explicit Performance(const std::string& soundFont);
    ~Performance();

    Samples Play(const Score& score, double seconds);

private:
    struct Synth;
    std::unique_ptr<Synth> m_synth;
};

} // namespace nd::sound
