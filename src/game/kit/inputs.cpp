#include "game/kit/inputs.h"

#include "engine/ui/canvas.h"
#include "game/kit/buttons.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic::kit {
namespace {

constexpr Color HintColor = Color::Hex(0x8A7ECB);
constexpr float FieldMargin = 32, FieldIconRoom = 96;

ShapeStyle WellStyle(float radius) {
    return {.fill = Ink, .radius = radius, .border = 4, .borderColor = Dim};
}

class ToggleView : public Graphic {
public:
    void OnEnable() override { m_slid.reset(); }

    void LateUpdate() override {
        constexpr float SlideSeconds = 0.12f;
        m_slid = MoveTowards(m_slid.value_or(Target()), Target(), Time::UnscaledDelta() / SlideSeconds);
    }

    void Paint(Painter& painter, Vec2 size) override {
        const float slid = m_slid.value_or(Target()), half = size.y / 2;
        const bool on = slid > 0.5f;
        painter.Box(Area::Of(size), on ? Inked(ColorsOf(Tone::Primary).Face(), half, 0, 5) : WellStyle(half));
        const Area word{on ? 14 : size.y - 4, 0, size.x - size.y - 10, size.y};
        painter.Text(Localized(on ? "KitOn" : "KitOff"), word, Type(Font::Label, size.y * 0.35f, on ? Ink : Mute));
        painter.Circle({Lerp(half, size.x - half, slid), half}, half * 0.8f, Inked(on ? White : Mute, 0, 0, 5));
    }

    Ref<nd::Toggle> toggle;

private:
    [[nodiscard]] float Target() const { return toggle && toggle->IsOn() ? 1 : 0; }

    std::optional<float> m_slid;
};

class InputView : public Graphic {
public:
    void Paint(Painter& painter, Vec2 size) override {
        if (!field) return;
        const std::string value = field->Value();
        const bool lit = field->IsFocused() || !value.empty();
        ShapeStyle paper = Inked(Paper, RowRadius);
        if (field->IsFocused()) paper.borderColor = Volt;
        painter.Box(Area::Of(size), lit ? paper : WellStyle(RowRadius));
        painter.Icon("pencil", {size.x - 50, std::min(size.y / 2, 50.0f)}, 46, lit ? Violet : HintColor);

        const Area room{FieldMargin, 20, size.x - FieldMargin - FieldIconRoom, size.y - 40};
        TextStyle style = Type(Font::Body, 42, value.empty() ? HintColor : Ink, TextAlign::Left);
        style.wrap = field->multiLine;
        style.anchor = field->multiLine ? TextAnchor::Top : TextAnchor::Middle;
        const TextLayout layout = LayOutText(ShownText(), style, room.Size());
        painter.Text(layout, room.Corner(), style);
        style.size = layout.size;
        if (field->IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.6) PaintCaret(painter, room, style);
    }

    [[nodiscard]] std::string ShownText() const override {
        const std::string value = field ? field->Value() : "";
        return value.empty() && !hintKey.empty() ? Localized(hintKey) : value;
    }

    Ref<InputField> field;
    std::string hintKey;

private:
    void PaintCaret(Painter& painter, Area room, const TextStyle& style) const {
        const Vec2 pen = room.Corner() + LayOutText(Utf8::Cut(field->Value(), field->Caret()), style, room.Size()).end;
        painter.Box({pen.x + 1, pen.y - style.size * 0.95f, 4, style.size * 1.22f}, {.fill = Violet, .radius = 2});
    }
};

class DropdownView : public Graphic {
public:
    void OnDisable() override { Close(); }

    void Paint(Painter& painter, Vec2 size) override {
        painter.Box(Area::Of(size), Inked(ColorsOf(Tone::Secondary).Face(), RowRadius));
        painter.Text(ShownText(), {FieldMargin, 0, size.x - FieldMargin - FieldIconRoom, size.y},
                     Type(Font::Label, 40, White, TextAlign::Left));
        painter.Icon(m_sheet ? "chevron-up" : "chevron-down", {size.x - 50, size.y / 2}, 64, White);
    }

    [[nodiscard]] std::string ShownText() const override { return dropdown ? dropdown->Caption() : ""; }

    void Open() {
        if (m_sheet) return;
        SoundManager::instance()->PlaySound(ClickSound);
        const Canvas* const below = node().GetInParents<Canvas>();
        m_sheet = Node::Create("DropdownList");
        AddCanvas(*m_sheet, (below ? below->order : Order::Screen) + 1);
        m_sheet->AddChild("Outside", Place::Fill()).Add<nd::Button>().wired.Add(this, Bind(this, &DropdownView::Close));
        const ScrollParts list = ScrollList(*m_sheet, {.place = ListPlace(), .spacing = 0});
        ShapeStyle well = WellStyle(RowRadius);
        well.shadow = DropShadow;
        m_sheet->AddChild("Well", ListPlace()).Add<Shape>(well).node().SetSiblingIndex(1);
        for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i) AddOption(list.content, i);
    }

    Ref<nd::Dropdown> dropdown;

private:
    static constexpr float OptionHeight = 88;

    /// Below the field, or above it where there is more room.
    [[nodiscard]] Placement ListPlace() const {
        const Bounds2 field = node().WorldBounds();
        const float wanted = OptionHeight * static_cast<float>(dropdown->options.size()) + 24;
        const float below = field.min.y - Margin, above = ScreenHeight - field.max.y - Margin;
        const bool down = wanted <= below || below >= above;
        const float height = std::min(wanted, down ? below : above);
        return Place::BottomLeft(field.min.x, down ? field.min.y - height - 4 : field.max.y + 4, field.Size().x,
                                 height);
    }

    void AddOption(Node& list, int index) {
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

    void Choose(int index) {
        Close();
        dropdown->SetValue(index);
    }

    void Close() {
        if (m_sheet) m_sheet->Destroy();
        m_sheet = nullptr;
    }

    Ref<Node> m_sheet;
};

} // namespace

nd::Toggle& Toggle(Node& parent, const ToggleDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(160, 80)));
    nd::Toggle& toggle = node.Add<nd::Toggle>();
    toggle.SetOn(desc.on, Notify::No);
    if (desc.onChanged) toggle.onChanged.Add(&toggle, desc.onChanged);
    node.Add<ToggleView>().toggle = toggle;
    return toggle;
}

nd::Slider& Slider(Node& parent, const SliderDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(470, 96)));
    nd::Slider& slider = node.Add<nd::Slider>();
    slider.maxValue = desc.maxValue;
    slider.SetValue(desc.value, Notify::No);
    if (desc.onChanged) slider.onChanged.Add(&slider, desc.onChanged);
    node.Add<Drawing>([self = Ref{&slider}](Painter& painter, Vec2 size) {
        if (!self) return;
        art::Bar(painter, Area::Around(size / 2.0f, {size.x, 36}), self->Ratio(), Tone::Primary);
        ShapeStyle knob = Inked({White, Color::Hex(0xD8CCFF)}, 0);
        knob.shadow = DropShadow;
        if (self->interactable) painter.Circle({size.x * self->Ratio(), size.y / 2}, 38, knob);
    });
    return slider;
}

InputField& TextInput(Node& parent, const InputDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(FullWidth(parent, 100)));
    InputField& field = node.Add<InputField>();
    field.characterLimit = desc.characterLimit;
    field.multiLine = desc.multiLine;
    field.SetValue(desc.text, Notify::No);
    if (desc.onChanged) field.onChanged.Add(&field, desc.onChanged);
    if (desc.onEndEdit) field.onEndEdit.Add(&field, desc.onEndEdit);
    InputView& view = node.Add<InputView>();
    view.field = field;
    view.hintKey = desc.hintKey;
    return field;
}

nd::Dropdown& Dropdown(Node& parent, const DropdownDesc& desc) {
    Node& node = parent.AddChild(desc.name, desc.place.value_or(Place::Size(450, 100)));
    nd::Dropdown& dropdown = node.Add<nd::Dropdown>();
    dropdown.options = desc.options;
    dropdown.SetValue(desc.value, Notify::No);
    if (desc.onChanged) dropdown.onChanged.Add(&dropdown, desc.onChanged);
    DropdownView& view = node.Add<DropdownView>();
    view.dropdown = dropdown;
    dropdown.onOpen.Add(&view, Bind(view, &DropdownView::Open));
    return dropdown;
}

} // namespace QovGameLogic::kit
