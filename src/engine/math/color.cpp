#include "engine/math/color.h"

#include <charconv>

namespace nd {

Color Color::Parse(std::string_view text, Color fallback) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return fallback;
    std::uint32_t value = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return fallback;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

} // namespace nd
