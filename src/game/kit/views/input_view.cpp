/*
 * Paint draws the field's paper, its pencil and then the value, or the hint while the value is
 * empty. The text is laid out first, and the size that the layout settled on is handed to the
 * caret, which is placed by laying out the part of the value before it.
 */
#include "game/kit/views/input_view.h"

#include "engine/paint/text/text_layout.h"
#include "game/kit/art/surfaces.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic::kit {
namespace {

constexpr Color HintColor = Color::Hex(0x8A7ECB);
constexpr float FieldMargin = 32, FieldIconRoom = 96;

} // namespace

void InputView::Paint(Painter& painter, Vec2 size) {
    if (!field) return;
    const std::string value = field->Value();
    const bool lit = field->IsFocused() || !value.empty();
    ShapeStyle paper = Inked(Paper, RowRadius);
    if (field->IsFocused()) paper.borderColor = Volt;
    painter.Box(Area::Of(size), lit ? paper : WellStyle(RowRadius));
    // In a tall field the pencil stays 50 below the top instead of sinking to the middle.
    painter.Icon("pencil", {size.x - 50, std::min(size.y / 2, 50.0f)}, 46, lit ? Violet : HintColor);

    const Area room{FieldMargin, 20, size.x - FieldMargin - FieldIconRoom, size.y - 40};
    TextStyle style = Type(Font::Body, 42, value.empty() ? HintColor : Ink, TextAlign::Left);
    style.wrap = field->multiLine;
    style.anchor = field->multiLine ? TextAnchor::Top : TextAnchor::Middle;
    const TextLayout layout = LayOutText(ShownText(), style, room.Size());
    painter.Text(layout, room.Corner(), style);
    style.size = layout.size;
    // The caret shows for the first 0.6 of each second.
    if (field->IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.6) PaintCaret(painter, room, style);
}

std::string InputView::ShownText() const {
    const std::string value = field ? field->Value() : "";
    return value.empty() && !hintKey.empty() ? Localized(hintKey) : value;
}

void InputView::PaintCaret(Painter& painter, Area room, const TextStyle& style) const {
    // Measured on the value and not on the shown text, so that the caret stands at the start while
    // a hint shows.
    const Vec2 pen = room.Corner() + LayOutText(Utf8::Cut(field->Value(), field->Caret()), style, room.Size()).end;
    painter.Box({pen.x + 1, pen.y - style.size * 0.95f, 4, style.size * 1.22f}, {.fill = Violet, .radius = 2});
}

} // namespace QovGameLogic::kit
