#include "engine/audio/audio_clip.h"

#include "base/package.h"
#include "base/wave.h"

namespace nd {

AudioClipPtr AudioClip::Load(std::string path) {
    const std::optional<std::filesystem::path> file = Package::Locate(path);
    if (!file) return nullptr;
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(*file, error);
    if (error || bytes <= Wave::HeaderBytes) return nullptr;

    constexpr double BytesPerSecond = std::size_t{Wave::SampleRate} * Wave::Channels * sizeof(std::int16_t);
    return std::make_shared<AudioClip>(std::move(path),
                                       static_cast<double>(bytes - Wave::HeaderBytes) / BytesPerSecond);
}

} // namespace nd
