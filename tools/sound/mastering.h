#pragma once

#include "base/wave.h"
#include "performance.h"

namespace nd::sound {

/// The finished clip of a score: its tracks and sweeps, looped or trimmed, at its loudness and never clipping.
Wave Master(const Score& score, Performance& performance);

} // namespace nd::sound
