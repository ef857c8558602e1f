/*
 * Edits a string of code points at a caret, from the frame's key presses and typed text, while
 * this field is the pointer's selected control. Typing and SetValue both go through Insert, which
 * applies the character limit and drops control characters. Focus is kept in Pointer, so Enter,
 * OnDisable and a press elsewhere all end the editing by changing the selection there, which calls
 * OnDeselect.
 */
#include "engine/ui/input_field.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace nd {

std::string InputField::Value() const {
    return Utf8::Encode(m_characters);
}

void InputField::SetValue(std::string_view text, Notify notify) {
    // The text is emptied first, so that the limit counts just the new characters.
    const std::u32string before = std::exchange(m_characters, {});
    m_caret = 0;
    Insert(Utf8::Decode(text));
    if (m_characters != before && notify == Notify::Yes) onChanged(Value());
}

bool InputField::IsFocused() const {
    return Pointer::Selected() == this;
}

void InputField::Focus() {
    Pointer::Select(this);
}

void InputField::OnDisable() {
    if (IsFocused()) Pointer::Select(nullptr);
}

void InputField::Update() {
    if (!IsFocused()) return;
    const std::u32string before = m_characters;
    MoveCaret();
    Erase();
    if (Input::KeyPressed(Key::Enter) && multiLine) Insert(U"\n");
    Insert(Utf8::Decode(Input::TypedText()));
    if (m_characters != before) onChanged(Value());
    // This comes after onChanged, so listeners hear of the last edit before onEndEdit.
    if (Input::KeyPressed(Key::Enter) && !multiLine) Pointer::Select(nullptr);
}

void InputField::Insert(std::u32string_view characters) {
    for (const char32_t character : characters) {
        if (characterLimit > 0 && static_cast<int>(m_characters.size()) >= characterLimit) return;
        if (character >= U' ' || (multiLine && character == U'\n')) m_characters.insert(m_caret++, 1, character);
    }
}

void InputField::MoveCaret() {
    if (Input::KeyPressed(Key::Left) && m_caret > 0) --m_caret;
    if (Input::KeyPressed(Key::Right) && m_caret < m_characters.size()) ++m_caret;
    if (Input::KeyPressed(Key::Home)) m_caret = 0;
    if (Input::KeyPressed(Key::End)) m_caret = m_characters.size();
}

void InputField::Erase() {
    if (Input::KeyPressed(Key::Backspace) && m_caret > 0) m_characters.erase(--m_caret, 1);
    // At the end of the text this erases nothing, since erase accepts a position equal to the
    // size.
    if (Input::KeyPressed(Key::Delete)) m_characters.erase(m_caret, 1);
}

} // namespace nd
