#pragma once

#include <string>

#include "engine/ui/control.h"

namespace nd {

/// Editable text. It takes the keys from a tap on it until Enter or a press elsewhere.
class InputField : public Control {
public:
    [[nodiscard]] std::string Value() const;
    void SetValue(std::string_view text, Notify notify = Notify::Yes);
    [[nodiscard]] bool IsFocused() const;
    void Focus();
    /// The number of characters before the caret.
    [[nodiscard]] int Caret() const { return static_cast<int>(m_caret); }

    [[nodiscard]] bool WantsClicks() const override { return true; }
    void OnDeselect() override { onEndEdit(Value()); }
    void OnDisable() override;
    void Update() override;

    /// In characters; 0 means no limit.
    int characterLimit = 0;
    /// Enter then begins a line and does not end the editing.
    bool multiLine = false;
    Event<const std::string&> onChanged, onEndEdit;

private:
    void Insert(std::u32string_view characters);
    void MoveCaret();
    void Erase();

    std::u32string m_characters;
    std::size_t m_caret = 0;
};

} // namespace nd
