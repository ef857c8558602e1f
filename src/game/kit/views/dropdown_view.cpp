/*
 * Paints the closed field and, on `Open`, builds a separate sheet with the list of options.
 * `m_sheet` is the whole state: while it is set the list is open and the chevron points up. A tap
 * on an option goes through `Choose`, a tap elsewhere straight to `Close`, and both end by
 * clearing it.
 */
#include "game/kit/views/dropdown_view.h"

#include "engine/ui/canvas.h"
#include "game/kit/buttons.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic::kit {
namespace {

constexpr float FieldMargin = 32, FieldIconRoom = 96;

} // namespace

void DropdownView::Paint(Painter& painter, Vec2 size) {
    painter.Box(Area::Of(size), Inked(ColorsOf(Tone::Secondary).Face(), RowRadius));
    painter.Text(ShownText(), {FieldMargin, 0, size.x - FieldMargin - FieldIconRoom, size.y},
                 Type(Font::Label, 40, White, TextAlign::Left));
    painter.Icon(m_sheet ? "chevron-up" : "chevron-down", {size.x - 50, size.y / 2}, 64, White);
}

void DropdownView::Open() {
    // A second call while the list is open must not build another sheet, for `m_sheet` holds only
    // one.
    if (m_sheet) return;
    SoundManager::instance()->PlaySound(ClickSound);
    const Canvas* const below = node().GetInParents<Canvas>();
    m_sheet = Node::Create("DropdownList");
    // One above the field's own canvas, so that the list covers it.
    AddCanvas(*m_sheet, (below ? below->order : Order::Screen) + 1);
    // Added first, so it lies behind the list and takes only the taps that miss it.
    m_sheet->AddChild("Outside", Place::Fill()).Add<nd::Button>().wired.Add(this, Bind(this, &DropdownView::Close));
    const ScrollParts list = ScrollList(*m_sheet, {.place = ListPlace(), .spacing = 0});
    ShapeStyle well = WellStyle(RowRadius);
    well.shadow = DropShadow;
    // Created last, but moved to just above "Outside" so that it lies behind the options.
    m_sheet->AddChild("Well", ListPlace()).Add<Shape>(well).node().SetSiblingIndex(1);
    for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) AddOption(list.content, i);
}

Placement DropdownView::ListPlace() const {
    const Bounds2 field = node().WorldBounds();
    const float wanted = OptionHeight * static_cast<float>(dropdown->options.size()) + 24;
    const float below = field.min.y - Margin, above = ScreenShape::Height() - field.max.y - Margin;
    // Five options want 464. With 300 below and 600 above the list opens upwards at full height;
    // ten want 904 and are cut to 600.
    const bool down = wanted <= below || below >= above;
    const float height = std::min(wanted, down ? below : above);
    return Place::BottomLeft(field.min.x, down ? field.min.y - height - 4 : field.max.y + 4, field.Size().x, height);
}

void DropdownView::AddOption(Node& list, int index) {
    const bool chosen = index == dropdown->Value();
    Node& row = list.AddChild(Format("Option{0}", index), FullWidth(list, OptionHeight));
    Tappable(row, Bind(this, &DropdownView::Choose, index));
    if (chosen) {
        row.Add<Shape>(ShapeStyle{.fill = PanelColor, .radius = 16});
        Icon(row, {.place = Place::Right(16, 46, 46), .icon = "check", .color = Volt});
    }
    Body(row, {.place = Place::Fill(20, 0, 70, 0),
               .text = dropdown->options[index],
               .size = 38,
               .color = chosen ? Volt : White,
               .align = TextAlign::Left,
               .wrap = false});
}

void DropdownView::Choose(int index) {
    // Closed first, so `m_sheet` is already null for whatever the new value sets off.
    Close();
    dropdown->SetValue(index);
}

void DropdownView::Close() {
    // `OnDisable` comes here whether or not a list is open.
    if (m_sheet) m_sheet->Destroy();
    m_sheet = nullptr;
}

} // namespace QovGameLogic::kit
