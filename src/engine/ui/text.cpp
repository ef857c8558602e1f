/*
 * Lays out the words, paints them and measures them, keeping finished layouts in two caches. One
 * serves painting and the fitted queries, which use the same padded area; the other serves
 * PreferredSize, so that measuring does not throw the painted layout away.
 */
#include "engine/ui/text.h"

#include "engine/paint/painter.h"

namespace nd {

Text::Text(std::string text, const TextStyle& textStyle) : style(textStyle), m_text(std::move(text)) {
    color = textStyle.color;
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    // The caches compare just style and area, so a new text has to empty both by hand.
    m_painted.layout.reset();
    m_measured.layout.reset();
}

const TextLayout& Text::LaidOut(Cache& cache, Vec2 area) const {
    if (!cache.layout || cache.area != area || cache.style != style)
        cache = {style, area, LayOutText(m_text, style, area)};
    return *cache.layout;
}

void Text::Paint(Painter& painter, Vec2 size) {
    if (m_text.empty()) return;
    const TextLayout& layout = LaidOut(m_painted, glm::max(size - 2.0f * padding, Vec2{0}));
    // The tested area is grown by the text's extent, because letters can spill out of the
    // rectangle.
    if (!painter.Sees(Area::Of(size).Inset(-layout.extent.x, -layout.extent.y))) return;
    TextStyle colored = style;
    colored.color = color;
    // A text that fades takes its outline with it.
    colored.outlineColor.a *= color.a;
    colored.shadowColor.a *= color.a;
    painter.Text(layout, padding, colored);
}

const TextLayout& Text::Fitted() {
    return LaidOut(m_painted, glm::max(node().Size() - 2.0f * padding, Vec2{0}));
}

Bounds2 Text::WorldInk() {
    const TextLayout& layout = Fitted();
    const Vec2 size = node().Size();
    const Vec2 room = size - 2.0f * padding;
    const Bounds2 box = node().WorldBounds();
    const Vec2 scale = size.x > 0 && size.y > 0 ? box.Size() / size : Vec2{1};
    // Values of 0, 1 and 2 become the shares 0, 0.5 and 1 of the free room that goes before the
    // text.
    const float across = static_cast<float>(style.align) / 2, down = static_cast<float>(style.anchor) / 2;
    const float left = box.min.x + (padding.x + (room.x - layout.extent.x) * across) * scale.x;
    // Layout runs down while the world's y runs up, so the top is measured down from box.max.y.
    const float top = box.max.y - (padding.y + (room.y - layout.extent.y) * down) * scale.y;
    return {{left, top - layout.extent.y * scale.y}, {left + layout.extent.x * scale.x, top}};
}

Vec2 Text::PreferredSize(float width) {
    // Without wrapping the given width plays no part. With it, width 200 and padding 10 leave 180.
    const float room = style.wrap ? std::max(width - 2 * padding.x, 0.0f) : 0;
    return LaidOut(m_measured, {room, 0}).extent + 2.0f * padding;
}

} // namespace nd
