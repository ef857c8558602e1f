/*
 * Holds pictures as bytes that are made on first demand. The factories mostly just store a
 * function; `Pixels` allocates the bytes and runs the painter, and reading, writing and encoding
 * all go through it. `SetPixel` and a change of tiling mark the copy on the graphics card as
 * stale. Rendered pictures keep their function apart, for others to call through `RenderStep`.
 */
#include "engine/render/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace nd {
namespace {

/// Pictures may come from other players, and a tiny file can claim gigabytes of pixels.
constexpr int LargestDecodedSide = 4096;

// Clamps first, since a value outside 0 to 1 would not fit a byte, and then rounds: 0.5 gives 128.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

TexturePtr Texture::Create(TextureDesc desc, Painter paint) {
    auto texture = std::make_shared<Texture>(std::move(desc));
    texture->m_paint = std::move(paint);
    return texture;
}

TexturePtr Texture::Generate(TextureDesc desc, std::function<Color(Vec2)> shade) {
    // The painter is handed its texture as an argument. If it captured the shared pointer instead,
    // an unpainted texture would keep itself alive.
    return Create(std::move(desc), [shade = std::move(shade)](Texture& texture) {
        const Vec2 size(texture.Width(), texture.Height());
        for (int y = 0; y < texture.Height(); ++y) {
            // Samples the middle of each pixel: in a picture 4 wide, the first column has u =
            // 0.125.
            for (int x = 0; x < texture.Width(); ++x) texture.SetPixel(x, y, shade((Vec2(x, y) + 0.5f) / size));
        }
    });
}

TexturePtr Texture::Rendered(TextureDesc desc, Painter render) {
    auto texture = Create(std::move(desc));
    texture->m_render = std::move(render);
    return texture;
}

TexturePtr Texture::Solid(Color color) {
    auto texture = Create({.mipmaps = false});
    texture->SetPixel(0, 0, color);
    return texture;
}

TexturePtr Texture::Decode(std::string_view bytes) {
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the size, so that an oversized picture is turned down before memory is set aside
    // for its pixels.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) return nullptr;
    if (std::max(width, height) > LargestDecodedSide) return nullptr;
    // Asks for 4 channels whatever the file holds, to match the default format and the stride
    // below. The pointer frees the pixels on each way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) return nullptr;

    auto texture = Create({.width = width, .height = height});
    const int stride = width * 4;
    for (int y = 0; y < height; ++y) {
        // The decoder puts the top row first and a texture the bottom row: in a picture 3 high,
        // row 0 comes from decoded row 2.
        std::copy_n(decoded.get() + static_cast<std::ptrdiff_t>(height - 1 - y) * stride, stride,
                    texture->PixelAt(0, y));
    }
    return texture;
}

// Made on the first call and shared by all callers, so a change to it would show wherever it is
// used.
const TexturePtr& Texture::White() {
    static const TexturePtr texture = Solid({1, 1, 1, 1});
    return texture;
}

const TexturePtr& Texture::SoftDot() {
    static const TexturePtr texture = Generate({.width = 64, .height = 64}, [](Vec2 uv) {
        // uv becomes -1 to 1 around the centre. Alpha is 1 in the middle and 0 from a distance of
        // 1 outwards, which includes the corners.
        return Color{1, 1, 1, 1 - glm::smoothstep(0.0f, 1.0f, glm::length(uv * 2.0f - 1.0f))};
    });
    return texture;
}

const TexturePtr& Texture::Sparkle() {
    static const TexturePtr texture = Generate({.width = 64, .height = 64}, [](Vec2 uv) {
        // The sum of the roots reaches 1 at the edge along an axis, but already at (0.25, 0.25) on
        // a diagonal. That pinches the shape into four points.
        const Vec2 root = glm::sqrt(glm::abs(uv * 2.0f - 1.0f));
        return Color{1, 1, 1, 1 - glm::smoothstep(0.95f, 1.08f, root.x + root.y)};
    });
    return texture;
}

void Texture::SetRepeat(bool repeat) {
    if (std::exchange(m_desc.repeat, repeat) != repeat) MarkChanged();
}

std::span<std::uint8_t> Texture::Pixels() {
    if (m_pixels.empty()) {
        m_pixels.resize(static_cast<std::size_t>(Width()) * Height() * Channels());
        // The bytes already have their size and `m_paint` is emptied before the call, so when the
        // painter comes back here through `SetPixel` it gets the bytes and does not start again.
        if (m_paint) std::exchange(m_paint, nullptr)(*this);
    }
    return m_pixels;
}

// Rows follow one another without padding: (2, 1) in an Rgba picture 10 wide is at byte (10 + 2) *
// 4 = 48. The caller keeps x and y in range.
std::uint8_t* Texture::PixelAt(int x, int y) {
    return Pixels().data() + (static_cast<std::size_t>(y) * Width() + x) * Channels();
}

// Outside the picture this reads the nearest edge pixel, whereas `SetPixel` does nothing there. An
// Alpha picture reads as white.
Color Texture::GetPixel(int x, int y) {
    if (Pixels().empty()) return {0, 0, 0, 0};
    const std::uint8_t* pixel = PixelAt(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
    if (Channels() == 1) return {1, 1, 1, pixel[0] / 255.0f};
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    std::uint8_t* pixel = PixelAt(x, y);
    // Steps past the three colours to the alpha byte, which is the only byte of an Alpha pixel.
    if (Channels() == 4) {
        *pixel++ = ToByte(color.r);
        *pixel++ = ToByte(color.g);
        *pixel++ = ToByte(color.b);
    }
    *pixel = ToByte(color.a);
    MarkChanged();
}

std::string Texture::EncodePng() {
    std::string file;
    // A picture without pixels has no top row to point at, so it gives an empty string.
    if (Pixels().empty()) return file;
    // The encoder hands over its output through this callback, which adds it to `file`.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // The file starts with the top row.
    stbi_write_png_to_func(append, &file, Width(), Height(), Channels(), PixelAt(0, Height() - 1),
                           -Width() * Channels());
    return file;
}

} // namespace nd
