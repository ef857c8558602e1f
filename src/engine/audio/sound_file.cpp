#include "engine/audio/sound_file.h"

#include <cstdlib>
#include <cstring>
#include <memory>

// The decoder's code lies in the stb library; only its declarations are wanted here.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace nd::SoundFile {
namespace {

constexpr std::string_view PageMark = "OggS";
constexpr std::size_t PageHeaderBytes = 27;
constexpr std::size_t GranuleAt = 6;
constexpr unsigned char LastPageFlag = 0x04;
constexpr std::size_t FlagsAt = 5;

} // namespace

std::optional<Wave> Decode(std::string_view bytes) {
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, &std::free);
    if (frames <= 0 || channels != Wave::Channels || rate != Wave::SampleRate) return std::nullopt;
    const std::size_t count = std::size_t(frames) * Wave::Channels;
    Wave wave{std::vector<std::int16_t>(count)};
    std::memcpy(wave.samples.data(), decoded, count * sizeof(std::int16_t));
    return wave;
}

std::optional<double> Seconds(std::string_view ending) {
    // The last page is the last mark that opens a whole header flagged as the end of the stream.
    for (std::size_t at = ending.size(); at > 0;) {
        at = ending.rfind(PageMark, at - 1);
        if (at == std::string_view::npos) break;
        if (ending.size() - at < PageHeaderBytes || !(ending[at + FlagsAt] & LastPageFlag)) continue;
        std::int64_t granule = 0;
        std::memcpy(&granule, ending.data() + at + GranuleAt, sizeof granule);
        if (granule <= 0) break;
        return static_cast<double>(granule) / Wave::SampleRate;
    }
    return std::nullopt;
}

} // namespace nd::SoundFile
