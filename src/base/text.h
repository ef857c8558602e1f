#pragma once

#include "base/enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Texts are UTF-8, and nothing here depends on the machine's locale.
namespace nd {

/// One argument of Format: a text, number, boolean, enumeration, optional, or anything with `Text()`.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            m_text = value ? "True" : "False";
        } else if constexpr (std::same_as<T, char>) {
            m_text.assign(1, value);
        } else if constexpr (NamedEnum<T>) {
            m_text = EnumName(value);
        } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
            SetNumber(static_cast<std::int64_t>(value));
        } else if constexpr (std::floating_point<T>) {
            SetNumber(value);
        } else if constexpr (requires { value.Text(); }) {
            m_text = value.Text();
        } else if constexpr (requires { value.has_value(); }) {
            if (value) *this = FormatArgument(*value);
        } else if constexpr (requires { value.native(); }) {
            m_text = value.native();
        } else {
            m_text = value;
        }
    }

    std::string Print(std::string_view style = {}) const;

private:
    void SetNumber(std::int64_t number);
    void SetNumber(float number);
    void SetNumber(double number);

    std::string m_text;
    bool m_isNumber = false;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}", "{1:D2}" or "{}" (the next argument); "{{" and "}}" are braces. A place that cannot be filled stays as
/// it is written, so a faulty translation never throws. Styles for numbers: D2 (at least two digits), F1 (one decimal),
/// N0 (grouped), X4 or x4 (hexadecimal), and pictures such as "00", "00.00", "0.#" and "#,##0". Halves round away from
/// zero.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Fractions in their shortest form ("1000", "24.95"), booleans as "True" and "False", enumerations by name.
std::string ToText(const FormatArgument& value, std::string_view style = {});
/// 1234567 gives "1,234,567".
std::string GroupDigits(std::int64_t number, std::string_view separator = ",");

/// The whole text must be the number, apart from spaces around it. A leading "+" is allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Trim(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// These cover accented Latin, Greek and Cyrillic letters.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Texts by code point. Broken bytes read as U+FFFD.
namespace Utf8 {

/// Reads the code point at byte `at`, which must lie inside the text, and moves `at` past it.
char32_t Next(std::string_view text, std::size_t& at);
void Append(std::string& text, char32_t code);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codes);
int Length(std::string_view text);
/// The first `length` code points.
std::string Cut(std::string_view text, int length);

} // namespace Utf8
} // namespace nd
