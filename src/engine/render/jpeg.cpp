/*
 * Reverses the rows of a picture, whose pixels start at the bottom while JPEG starts at the top,
 * and gathers the encoded bytes in a string.
 */
#include "engine/render/jpeg.h"

#include "engine/render/texture.h"

#include <stb_image_write.h>

namespace nd {

std::string EncodeJpeg(Texture& picture) {
    constexpr int Quality = 75;
    const std::span<const std::uint8_t> pixels = picture.Pixels();
    const std::size_t rowBytes = pixels.size() / picture.Height();
    std::vector<std::uint8_t> topDown;
    for (int row = picture.Height() - 1; row >= 0; --row) {
        const auto bytes = pixels.subspan(row * rowBytes, rowBytes);
        topDown.insert(topDown.end(), bytes.begin(), bytes.end());
    }

    std::string file;
    // The encoder hands over its output in pieces, so each is added to the end.
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // Rows of 16 bytes at a width of 4 give 4 channels.
    const int channels = static_cast<int>(rowBytes) / picture.Width();
    stbi_write_jpg_to_func(append, &file, picture.Width(), picture.Height(), channels, topDown.data(), Quality);
    return file;
}

} // namespace nd
