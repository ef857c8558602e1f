/*
 * Builds the styles of the kit's plain surfaces and paints its panels, buttons and bars. The style
 * functions only return values, most of them with an ink fill or border, while the functions in
 * `art` stack several boxes, each covering part of the one before, so their order matters.
 */
#include "game/kit/art/surfaces.h"

namespace QovGameLogic::kit {

ShapeStyle Inked(const Fill& fill, float radius, float skew, float border) {
    return {.fill = fill, .radius = radius, .skew = skew, .border = border, .borderColor = Ink};
}

ShapeStyle PillStyle() {
    return {
        .fill = Ink.WithAlpha(0.88f), .radius = 18, .skew = Lean, .border = 3, .borderColor = White.WithAlpha(0.18f)};
}

ShapeStyle RowStyle(bool highlighted) {
    if (!highlighted) return {.fill = Ink.WithAlpha(0.6f), .radius = RowRadius};
    return {.fill = ColorsOf(Tone::Secondary).Face(), .radius = RowRadius, .border = 5, .borderColor = Volt};
}

ShapeStyle TagStyle(Color color) {
    return Inked(color, 10, Lean, 5);
}

ShapeStyle WellStyle(float radius) {
    return {.fill = Ink, .radius = radius, .border = 4, .borderColor = Dim};
}

namespace art {

void Panel(Painter& painter, Area area, const Fill& fill, const Shadow& shadow) {
    ShapeStyle body = Inked(fill, PanelRadius);
    body.shadow = shadow;
    painter.Box(area, body);
    // Has no fill, so the body shows through and only a faint line inside the border is added.
    painter.Box(area.Inset(7), {.radius = PanelRadius - 6, .border = 3, .borderColor = White.WithAlpha(0.11f)});
}

// The limits are exclusive: 130 gives 11 and 70 gives 7. The button's face node is inset by this
// same value, so its contents stay clear of the lip.
float LipOf(float buttonHeight) {
    return buttonHeight > 130 ? 16 : buttonHeight > 70 ? 11 : 7;
}

void Button(Painter& painter, Area area, Tone tone, float skew, float press) {
    const ToneColors& colors = ColorsOf(tone);
    // `raised` is clamped for the colours and the shadow, while the drop below follows `press` as
    // given.
    const float lip = LipOf(area.height), radius = std::min(28.0f, area.height * 0.22f), raised = Clamp01(1 - press);
    const Area face{area.x, area.y, area.width, area.height - lip};

    ShapeStyle base = Inked(colors.lip, radius, skew);
    base.shadow = {Gloom.WithAlpha(0.47f * raised), 8, 18};
    painter.Box(face.Moved(0, lip), base);
    // Two points of the lip stay visible at full press: a button 116 high has a lip of 11 and
    // drops by 9.
    const float drop = press * (lip - 2);
    // The top colour sinks into the bottom one as the face goes down, so a pressed button looks
    // flat.
    painter.Box(face.Moved(0, drop), Inked({Lerp(colors.bottom, colors.top, raised), colors.bottom}, radius, skew));
    if (tone == Tone::Disabled) return;
    const float gloss = std::min(area.height * 0.2f, 36.0f);
    painter.Box({area.x + 14 + skew * area.height * 0.21f, area.y + 10 + drop, area.width - 28, gloss},
                {.fill = White.WithAlpha(0.25f * raised), .radius = gloss / 2, .skew = skew});
}

void Bar(Painter& painter, Area area, float amount, Tone tone, float countWidth) {
    painter.Box(
        area,
        {.fill = Ink, .radius = area.height * 0.3f, .skew = Lean, .border = 4, .borderColor = White.WithAlpha(0.15f)});
    Area lane = area.Inset(std::min(5.0f, area.height * 0.17f));
    // The count's room is taken off before the amount is applied, so a full bar stops short of the
    // count: a lane of 290 less 60 leaves 230, and an amount of 0.5 fills 115.
    lane.width -= countWidth;
    const float radius = area.height * 0.2f;
    if (countWidth > 0) painter.Box(lane, {.fill = Color::Hex(0x3F3185), .radius = radius, .skew = Lean});
    lane.width *= Clamp01(amount);
    painter.Box(lane, {.fill = ColorsOf(tone).Face(), .radius = radius, .skew = Lean});
    painter.Box({lane.x + 7, lane.y + 3, lane.width - 12, area.height * 0.17f},
                {.fill = White.WithAlpha(0.33f), .radius = 4, .skew = Lean});
}

} // namespace art
} // namespace QovGameLogic::kit
