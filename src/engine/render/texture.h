#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/gpu_copy.h"

namespace nd {

enum class TextureFormat { Rgba, Alpha };

struct TextureDesc {
    int width = 1;
    int height = 1;
    TextureFormat format = TextureFormat::Rgba;
    bool mipmaps = true;
    /// Tiles instead of clamping at the edges.
    bool repeat = false;
    std::string name;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in main memory: bytes with straight alpha, row 0 at the bottom. It goes to the graphics card when it is
/// first drawn.
class Texture {
public:
    using Painter = std::function<void(Texture&)>;

    /// A transparent picture. `paint` fills it when its pixels are first needed, which is never in a run with no GL.
    static TexturePtr Create(TextureDesc desc, Painter paint = {});
    /// A picture whose pixel at each uv is `shade(uv)`, painted when first needed.
    static TexturePtr Generate(TextureDesc desc, std::function<Color(Vec2)> shade);
    /// A picture that lives on the graphics card only. `render` draws it when it is shown after a change.
    static TexturePtr Rendered(TextureDesc desc, Painter render);
    static TexturePtr Solid(Color color);
    /// Reads a PNG or JPEG file's bytes. Null when they are neither, or the picture is absurdly large.
    static TexturePtr Decode(std::string_view bytes);

    static const TexturePtr& White();
    /// A white disc that fades towards its edge.
    static const TexturePtr& SoftDot();
    /// A white four-pointed glint.
    static const TexturePtr& Sparkle();

    explicit Texture(TextureDesc desc) : name(desc.name), m_desc(std::move(desc)) {}

    int Width() const { return m_desc.width; }
    int Height() const { return m_desc.height; }
    const TextureDesc& Desc() const { return m_desc; }
    void SetRepeat(bool repeat);

    /// Call `MarkChanged` after writing to them.
    std::span<std::uint8_t> Pixels();
    Color GetPixel(int x, int y);
    void SetPixel(int x, int y, Color color);
    void MarkChanged() { gpu.stale = true; }
    std::string EncodePng();

    /// Set for a `Rendered` picture.
    const Painter& RenderStep() const { return m_render; }

    std::string name;
    GpuCopy gpu;

private:
    int Channels() const { return m_desc.format == TextureFormat::Rgba ? 4 : 1; }
    std::uint8_t* PixelAt(int x, int y);

    TextureDesc m_desc;
    std::vector<std::uint8_t> m_pixels;
    Painter m_paint;
    Painter m_render;
};

} // namespace nd
