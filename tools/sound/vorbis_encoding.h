#pragma once

#include <string>

#include "base/wave.h"

namespace nd::sound {

/// The clip as an Ogg Vorbis file, about a tenth of its size as plain samples. The same clip gives the same bytes.
std::string EncodeVorbis(const Wave& wave);

} // namespace nd::sound
