/*
 * Builds sprites from textures, pixels or drawings and finds them by path. Each SpriteSource adds
 * itself to one shared list; Load walks that list until a source with a matching prefix yields a
 * picture, then keeps it under the lower-case path. LoadAll goes through Load, so both hand out
 * the same sprites.
 */
#include "engine/paint/sprite.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "base/text.h"
#include "engine/paint/painter.h"
#include "engine/paint/text/typeface.h"
#include "engine/render/texture.h"

namespace nd {
namespace {

struct Source {
    std::string prefix;
    SpriteSource::Make make;
    SpriteSource::List list;
};

// The list is built on the first call, so a source constructed before main finds it ready
// whichever translation unit starts first. That order is not fixed between units, so overlapping
// prefixes have no dependable winner.
std::vector<Source>& Sources() {
    // Outlives every run: sources register before main.
    static std::vector<Source> sources;
    return sources;
}

} // namespace

SpritePtr Sprite::FromTexture(std::string name, TexturePtr texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->m_name = std::move(name);
    sprite->m_wholeSize = {texture->Width(), texture->Height()};
    sprite->m_part = Area::Of(sprite->m_wholeSize);
    sprite->m_texture = std::move(texture);
    return sprite;
}

SpritePtr Sprite::FromPixels(std::string name, int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != row * height) throw std::invalid_argument("Wrong size for " + name);
    const TexturePtr texture = Texture::Create({.width = width, .height = height, .name = name});
    // The texture's rows run from the bottom up: with a height of 3, source row 0 lands in row 2.
    for (int y = 0; y < height; ++y) std::copy_n(&rgba[y * row], row, &texture->Pixels()[(height - 1 - y) * row]);
    texture->MarkChanged();
    return FromTexture(std::move(name), texture);
}

SpritePtr Sprite::Decode(std::string name, std::string_view bytes) {
    return FromTexture(std::move(name), Texture::Decode(bytes));
}

SpritePtr Sprite::FromDrawing(std::string name, Vec2 size, Drawing drawing) {
    auto sprite = std::make_shared<Sprite>();
    sprite->m_name = std::move(name);
    sprite->m_wholeSize = size;
    sprite->m_part = Area::Of(size);
    sprite->m_drawing = std::move(drawing);
    return sprite;
}

std::vector<std::string> Sprite::WrittenTexts() const {
    if (!m_drawing) return {};
    Painter painter;
    m_drawing(painter, m_wholeSize);
    return painter.Written();
}

SpritePtr Sprite::Cut(std::string name, const Sprite& whole, Area part) {
    auto sprite = std::make_shared<Sprite>(whole);
    sprite->m_name = std::move(name);
    // The part counts from the corner of `whole`, which may itself be a cut: (10, 5) inside a part
    // at (100, 50) becomes (110, 55). The whole size stays as copied, so a drawing still works at
    // its full size.
    sprite->m_part = part.Moved(whole.m_part.x, whole.m_part.y);
    return sprite;
}

SpriteSource::SpriteSource(std::string_view prefix, Make make, List list) {
    Sources().push_back({ToLower(prefix), std::move(make), std::move(list)});
}

SpritePtr Sprites::Load(std::string_view path) {
    // Outlives every run: what the content holds, which no run changes.
    static std::map<std::string, SpritePtr> loaded;
    const std::string key = ToLower(path);
    if (const auto known = loaded.find(key); known != loaded.end()) return known->second;
    for (const Source& source : Sources()) {
        if (!key.starts_with(source.prefix)) continue;
        // The view points into `key`, which ends with this call, so a maker that keeps the name
        // for later must copy it. A null passes the turn to the next matching source and is not
        // remembered, so a missing path is asked for again each time.
        if (SpritePtr sprite = source.make(std::string_view{key}.substr(source.prefix.size())))
            return loaded[key] = sprite;
    }
    return nullptr;
}

std::vector<SpritePtr> Sprites::LoadAll(std::string_view folder) {
    const std::string start = ToLower(folder);
    std::vector<SpritePtr> sprites;
    for (const Source& source : Sources()) {
        if (!source.list) continue;
        for (const std::string& rest : source.list()) {
            const std::string path = source.prefix + ToLower(rest);
            // Two sources that list the same path add the same sprite twice.
            if (SpritePtr sprite = path.starts_with(start) ? Load(path) : nullptr) sprites.push_back(sprite);
        }
    }
    return sprites;
}

SpritePtr Sprites::Icon(std::string_view name) {
    if (!Typeface::Of(Font::Icon).Named(name)) return nullptr;
    // The lambda owns a copy of the name because the drawing runs long after the caller's view may
    // be gone.
    return Sprite::FromDrawing(std::string(name), {100, 100}, [name = std::string(name)](Painter& painter, Vec2 size) {
        painter.Icon(name, size / 2.0f, size.y, {1, 1, 1, 1});
    });
}

SpritePtr Sprites::Emoji(std::string_view emoji) {
    // Just the one character read here chooses the picture; whatever follows it in the text has no
    // effect.
    std::size_t at = 0;
    return emoji.empty() ? nullptr : Typeface::EmojiPicture(Utf8::Next(emoji, at));
}

SpritePtr Sprites::LargeEmoji(std::string_view emoji) {
    std::size_t at = 0;
    return emoji.empty() ? nullptr : Typeface::EmojiPicture(Utf8::Next(emoji, at), true);
}

} // namespace nd
