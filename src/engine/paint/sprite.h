#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paint/area.h"

namespace nd {

class Painter;
class Sprite;
class Texture;
using SpritePtr = std::shared_ptr<Sprite>;

/// A picture with a name and a natural size: a part of a texture, or a drawing that stays sharp at any size.
class Sprite {
public:
    using Drawing = std::function<void(Painter&, Vec2 size)>;

    /// A texture that paints itself lazily costs nothing until the sprite is really drawn. Null for no texture.
    static SpritePtr FromTexture(std::string name, std::shared_ptr<Texture> texture);
    /// From RGBA bytes with straight alpha, the top row first.
    static SpritePtr FromPixels(std::string name, int width, int height, std::span<const std::uint8_t> rgba);
    /// From the bytes of a PNG or JPEG file. Null when they are neither.
    static SpritePtr Decode(std::string name, std::string_view bytes);
    /// The drawing always works at `size`; the painter scales it to where it is shown.
    static SpritePtr FromDrawing(std::string name, Vec2 size, Drawing drawing);
    /// A part of another sprite, in that sprite's own units from its top left.
    static SpritePtr Cut(std::string name, const Sprite& whole, Area part);

    const std::string& Name() const { return m_name; }
    Vec2 Size() const { return m_part.Size(); }
    /// Null for a drawing.
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    /// The texts that a drawing writes, found by painting it once; none for a texture, whose pixels keep no words.
    std::vector<std::string> WrittenTexts() const;

private:
    friend class Painter;

    std::string m_name;
    std::shared_ptr<Texture> m_texture;
    Drawing m_drawing;
    Vec2 m_wholeSize{0};
    Area m_part;
};

/// Supplies the pictures whose paths begin with a prefix. Define one at namespace scope beside the code that makes
/// them:
///
///     const SpriteSource flags{"Flags/", [](std::string_view country) { return DrawFlag(country); }};
class SpriteSource {
public:
    /// Gets the rest of the path in lower case, and gives null for a picture that it does not have.
    using Make = std::function<SpritePtr(std::string_view rest)>;
    /// Gives the rest of every path that the source has. Only `Sprites::LoadAll` needs it.
    using List = std::function<std::vector<std::string>()>;

    SpriteSource(std::string_view prefix, Make make, List list = {});
};

namespace Sprites {

/// The picture at a path, whatever its case, made on first use and kept. Null when no source has it.
SpritePtr Load(std::string_view path);
/// Every listed picture whose path begins with `folder`.
std::vector<SpritePtr> LoadAll(std::string_view folder);
/// A pictogram of the icon font by name, in white: tint it where it is shown.
SpritePtr Icon(std::string_view name);
/// A colour emoji, such as "🏆".
SpritePtr Emoji(std::string_view emoji);
/// The same for a picture drawn several times the font's size, which the font's own picture would show soft.
SpritePtr LargeEmoji(std::string_view emoji);

} // namespace Sprites

} // namespace nd
