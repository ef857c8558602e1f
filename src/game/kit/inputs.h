#pragma once

#include "game/prelude.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "game/kit/layouts.h"

namespace QovGameLogic::kit {

struct ToggleDesc {
    std::string name = "Toggle";
    /// Left out: 160 by 80.
    Where place;
    bool on = false;
    std::function<void(bool)> onChanged;
};

nd::Toggle& Toggle(Node& parent, const ToggleDesc& desc = {});

struct SliderDesc {
    std::string name = "Slider";
    /// Left out: 470 by 96. The knob reaches 40 past each end.
    Where place;
    float value = 0;
    float maxValue = 1;
    std::function<void(float)> onChanged;
};

nd::Slider& Slider(Node& parent, const SliderDesc& desc = {});

struct InputDesc {
    std::string name = "Input";
    /// Left out: the parent's width by 100.
    Where place;
    /// Of the hint that shows while it is empty.
    std::string hintKey;
    std::string text;
    int characterLimit = 0;
    bool multiLine = false;
    std::function<void(const std::string&)> onChanged, onEndEdit;
};

InputField& TextInput(Node& parent, const InputDesc& desc = {});

struct DropdownDesc {
    std::string name = "Dropdown";
    /// Left out: 450 by 100.
    Where place;
    std::vector<std::string> options;
    int value = 0;
    std::function<void(int)> onChanged;
};

/// Its list opens over everything else on the screen. The choices are named "Option0", "Option1" and so on.
nd::Dropdown& Dropdown(Node& parent, const DropdownDesc& desc = {});

} // namespace QovGameLogic::kit
