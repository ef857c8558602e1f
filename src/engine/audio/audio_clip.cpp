/*
 * Makes a clip from a packaged sound by working out its duration from the end of the file alone,
 * without reading the rest.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

#include "base/package.h"
#include "engine/audio/sound_file.h"

namespace nd {
namespace {

/// The last bytes of a file, which hold its last page.
std::string EndingOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    if (!stream) return {};
    const auto size = static_cast<std::size_t>(stream.tellg());
    // A file shorter than the longest page is read whole, which keeps the offset below from going
    // under zero.
    const std::size_t length = std::min(size, SoundFile::LongestPage);
    std::string ending(length, '\0');
    stream.seekg(static_cast<std::streamoff>(size - length));
    stream.read(ending.data(), static_cast<std::streamsize>(length));
    return stream ? ending : std::string();
}

} // namespace

AudioClipPtr AudioClip::Load(std::string path) {
    const std::optional<std::filesystem::path> file = Package::Locate(path);
    const std::optional<double> seconds = file ? SoundFile::Seconds(EndingOf(*file)) : std::nullopt;
    // A missing file and an unreadable duration both give null.
    return seconds ? std::make_shared<AudioClip>(std::move(path), *seconds) : nullptr;
}

} // namespace nd
