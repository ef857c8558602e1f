#pragma once

#include <concepts>
#include <optional>
#include <string>

#include "engine/paint/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace nd {

/// Words in a rectangle. They are painted in the graphic's `color`, not the style's.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& textStyle = {});

    [[nodiscard]] const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    /// No text shows as an empty one.
    void SetText(const std::same_as<std::optional<std::string>> auto& text) { SetText(text.value_or("")); }

    void Paint(Painter& painter, Vec2 size) override;
    [[nodiscard]] Vec2 PreferredSize(float width) override;
    [[nodiscard]] std::string ShownText() const override { return m_text; }
    /// How it lies in its rectangle as it stands, padding aside: the size that its letters shrank to and their room.
    [[nodiscard]] const TextLayout& Fitted();
    /// Where its letters lie on the screen, as its alignment puts them in its rectangle.
    [[nodiscard]] Bounds2 WorldInk();

    TextStyle style;
    /// Kept free at each side, and at the top and the bottom.
    Vec2 padding{0};

private:
    /// A layout that is kept for as long as nothing it depends on changes.
    struct Cache {
        TextStyle style;
        Vec2 area{0};
        std::optional<TextLayout> layout;
    };

    const TextLayout& LaidOut(Cache& cache, Vec2 area) const;

    std::string m_text;
    Cache m_painted, m_measured;
};

} // namespace nd
