/*
 * Turns samples into the bytes of a RIFF wave file and back. Header builds the one header that
 * suits a given data size; Encode puts it before the samples, and Decode accepts a file only if it
 * starts with exactly those bytes, so other valid wave layouts are refused.
 */
#include "base/wave.h"

#include <bit>
#include <cstring>

namespace nd {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are copied as they lie in the file");

constexpr int FrameBytes = Wave::Channels * sizeof(std::int16_t);

std::string Bytes(std::size_t number, int count) {
    // The lowest bytes come first in memory, so Bytes(2, 2) gives 02 00.
    return {reinterpret_cast<const char*>(&number), static_cast<std::size_t>(count)};
}

std::string Header(std::size_t dataBytes) {
    constexpr int PlainSamples = 1;
    const std::string format = Bytes(PlainSamples, 2) + Bytes(Wave::Channels, 2) + Bytes(Wave::SampleRate, 4) +
                               Bytes(std::size_t{Wave::SampleRate} * FrameBytes, 4) + Bytes(FrameBytes, 2) +
                               Bytes(16, 2);
    const std::string body = "WAVEfmt " + Bytes(format.size(), 4) + format + "data" + Bytes(dataBytes, 4);
    // The size counts what follows its own field: one second of sound has 176400 data bytes, so it
    // reads 176436.
    return "RIFF" + Bytes(body.size() + dataBytes, 4) + body;
}

} // namespace

std::optional<Wave> Wave::Decode(std::string_view bytes) {
    if (bytes.size() <= HeaderBytes) return std::nullopt;
    const std::string_view data = bytes.substr(HeaderBytes);
    if (data.size() % FrameBytes != 0 || !bytes.starts_with(Header(data.size()))) return std::nullopt;

    Wave wave{std::vector<std::int16_t>(data.size() / sizeof(std::int16_t))};
    std::memcpy(wave.samples.data(), data.data(), data.size());
    return wave;
}

// Decode takes the result back only if it holds at least one whole frame and no half one, so the
// count of samples must be even.
std::string Wave::Encode() const {
    const std::string_view data(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(std::int16_t));
    return Header(data.size()).append(data);
}

} // namespace nd
