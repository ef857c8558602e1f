#pragma once

#include <optional>
#include <string_view>

#include "base/wave.h"

/// The packaged sounds are Ogg Vorbis files at Wave's rate, in its channels, decoded alike on every edition.
namespace nd::SoundFile {

/// Nothing for a damaged file, or one of another rate or channels.
std::optional<Wave> Decode(std::string_view bytes);

/// The length that a file's last page gives, in seconds, read without decoding. `ending` is the file's end: it needs
/// to hold no more than the last page. Nothing when it holds no last page.
std::optional<double> Seconds(std::string_view ending);

/// A page is never longer than this, so the last this many bytes of a file hold its last page.
constexpr std::size_t LongestPage = 65307;

} // namespace nd::SoundFile
