#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace nd {

/// One choice among texts. A tap raises `onOpen`; whoever gives it its look shows the list and calls SetValue.
class Dropdown : public Control {
public:
    [[nodiscard]] int Value() const { return m_value; }
    void SetValue(int index, Notify notify = Notify::Yes) {
        if (IsOption(index) && std::exchange(m_value, index) != index && notify == Notify::Yes) onChanged(index);
    }
    [[nodiscard]] std::string Caption() const { return IsOption(m_value) ? options[m_value] : std::string{}; }

    [[nodiscard]] bool WantsClicks() const override { return true; }
    void OnClick() override { onOpen(); }

    std::vector<std::string> options;
    Event<int> onChanged;
    Event<> onOpen;

private:
    [[nodiscard]] bool IsOption(int index) const { return index >= 0 && index < static_cast<int>(options.size()); }

    int m_value = 0;
};

} // namespace nd
