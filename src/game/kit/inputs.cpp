/*
 * Builds the switches, sliders, text fields and dropdowns of a screen. Each function adds a node,
 * puts the engine's widget on it, fills in its state, and then adds what draws it, which refers
 * back to the widget. The starting value is set without notice and before the caller's handler is
 * added, so building a screen never looks like the player's input.
 */
#include "game/kit/inputs.h"

#include "engine/ui/drawing.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/views/dropdown_view.h"
#include "game/kit/views/input_view.h"
#include "game/kit/views/toggle_view.h"

namespace QovGameLogic::kit {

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
    // The range comes before the value, so that the value is set against the range it belongs to.
    slider.maxValue = desc.maxValue;
    slider.SetValue(desc.value, Notify::No);
    if (desc.onChanged) slider.onChanged.Add(&slider, desc.onChanged);
    // Reads the slider at each paint, so it needs no telling when the value changes. The knob's
    // centre runs from end to end: on a width of 470 a full slider has it at 470, and its radius
    // of 38 reaches to 508. A slider that cannot be moved is drawn as a bare bar.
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
    // The widget only reports that it was opened; the view makes the list.
    dropdown.onOpen.Add(&view, Bind(view, &DropdownView::Open));
    return dropdown;
}

} // namespace QovGameLogic::kit
