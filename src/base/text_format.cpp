// Format and its number styles. Numbers are styled from their shortest decimal digits, so 2.675 rounds as it reads.
#include "base/text.h"

#include <charconv>

namespace nd {
namespace {

// How Styled lays out a number. Zeros at the end are dropped down to leastDecimals, and
// groupSeparator is only a view, so its text must outlive the style.
struct NumberStyle {
    int leastDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    std::string_view groupSeparator;
};

template <class T>
std::string Shortest(T number) {
    char digits[400];
    // Minus zero equals zero, so it is replaced and never prints as "-0".
    const T withoutNegativeZero = number == 0 ? 0 : number;
    return {digits, std::to_chars(digits, std::end(digits), withoutNegativeZero, std::chars_format::fixed).ptr};
}

int CountOf(std::string_view text, char letter) {
    return static_cast<int>(std::ranges::count(text, letter));
}

std::optional<int> PrecisionOf(std::string_view style) {
    const std::optional<int> precision = ParseInt(style.substr(1));
    return precision ? std::optional(std::clamp(*precision, 0, 99)) : std::nullopt;
}

std::optional<NumberStyle> ReadStyle(std::string_view style) {
    if (style.find_first_not_of("0#.,") == std::string_view::npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(whole.size());
        // "#,##0.0#" gives at least one digit, one to two decimals and grouping by commas.
        return NumberStyle{std::max(1, CountOf(whole, '0')), CountOf(decimals, '0'),
                           CountOf(decimals, '0') + CountOf(decimals, '#'), Contains(whole, ",") ? "," : ""};
    }
    // Without a readable number after the letter, "F" and "N" take two decimals, while "D" falls
    // back to one digit.
    const int decimals = PrecisionOf(style).value_or(2);
    switch (std::toupper(static_cast<unsigned char>(style[0]))) {
        case 'D': return NumberStyle{.leastDigits = PrecisionOf(style).value_or(1)};
        case 'F': return NumberStyle{1, decimals, decimals};
        case 'N': return NumberStyle{1, decimals, decimals, ","};
        default: return std::nullopt;
    }
}

void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

void PadWithZeros(std::string& digits, int length) {
    if (std::ssize(digits) < length) digits.insert(0, length - digits.size(), '0');
}

// Rounds by digits, not by arithmetic. For 2.675 with two decimals the sides are "2" and "675";
// "267" is kept, the spare "5" rounds it up to "268", and the last two digits become the decimals,
// giving "2.68".
std::string Styled(std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    std::vector<std::string> sides = Split(number.substr(negative), '.');
    sides.resize(2);
    // One digit more than is shown stays at the back to decide the rounding.
    sides[1].resize(style.mostDecimals + 1, '0');

    std::string digits = sides[0] + sides[1].substr(0, style.mostDecimals);
    if (sides[1].back() >= '5') AddOne(digits);
    // A value that rounds to nothing loses its minus, so -0.004 with two decimals reads "0.00".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    // Counted from the end because a carry can lengthen the digits: 9.96 with one decimal gives
    // "100", read as "10.0".
    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
    PadWithZeros(whole, style.leastDigits);
    // Going from right to left keeps the positions still to come valid.
    for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, style.groupSeparator);

    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string Hexadecimal(std::uint64_t number, std::string_view style) {
    // A negative number arrives as its two's complement, so -1 fills all sixteen places with f.
    char buffer[16];
    std::string digits(buffer, std::to_chars(buffer, std::end(buffer), number, 16).ptr);
    PadWithZeros(digits, PrecisionOf(style).value_or(1));
    return style[0] == 'X' ? ToUpper(digits) : digits;
}

/// The text for what stands between two braces, or nothing when that names no argument.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments, int& next) {
    const std::string_view position = place.substr(0, place.find(':'));
    // Only an empty position moves the counter; a numbered place leaves it alone.
    const int index = position.empty() ? next++ : ParseInt(position).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) return std::nullopt;
    // min covers a place without a colon, where substr would start past the end and throw.
    return arguments[index].Print(place.substr(std::min(place.size(), position.size() + 1)));
}

} // namespace

void FormatArgument::SetNumber(std::int64_t number) {
    m_text = std::to_string(number);
    m_isNumber = true;
}

void FormatArgument::SetNumber(float number) {
    m_text = Shortest(number);
    // "inf" and "nan" count as text, so Styled never gets letters in place of digits.
    m_isNumber = std::isfinite(number);
}

void FormatArgument::SetNumber(double number) {
    m_text = Shortest(number);
    m_isNumber = std::isfinite(number);
}

std::string FormatArgument::Print(std::string_view style) const {
    if (!m_isNumber || style.empty()) return m_text;
    if (style[0] == 'X' || style[0] == 'x') return Hexadecimal(ParseInt64(m_text).value_or(0), style);
    const std::optional<NumberStyle> known = ReadStyle(style);
    return known ? Styled(m_text, *known) : m_text;
}

// A place that cannot be filled gives up just its opening brace, and the scan goes on behind it:
// in "{a{0}" the "{a" is copied and "{0}" is filled. Filled text is not scanned again, so braces
// in an argument stay.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    int next = 0;
    while (!pattern.empty()) {
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const bool isEscape = pattern.starts_with("{{") || pattern.starts_with("}}");
        std::optional<std::string> filled;
        if (!isEscape && close != std::string_view::npos) {
            filled = FillPlace(pattern.substr(1, close - 1), arguments, next);
        }
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(isEscape ? 2 : 1);
        }
    }
    return text;
}

std::string ToText(const FormatArgument& value, std::string_view style) {
    return value.Print(style);
}

std::string GroupDigits(std::int64_t number, std::string_view separator) {
    // Only text is handled, so the lowest 64-bit number, which has no positive counterpart, is
    // grouped like the others.
    return Styled(std::to_string(number), {.groupSeparator = separator});
}

} // namespace nd
