/*
 * Parses, splits, joins, recases and decodes UTF-8 text. The number parsers share one template
 * that trims the text and insists on using it up. Replace is a Split followed by a Join, and both
 * case functions send each code point through Utf8::Next, one table of letter ranges and
 * Utf8::Append. Next moves the caller's byte position on by at least one, which is what ends the
 * loops that walk a text.
 */
#include "base/text.h"

#include <charconv>

namespace nd {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Spaces = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Spaces) - first + 1);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars refuses a plus, so one is dropped, but not before a minus, or "+-5" would read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A stop before the end refuses "12px", and isfinite refuses the "inf" and "nan" that
    // from_chars accepts for fractions. A number too large for T comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Capitals from `first` to `last`, every `step` codes, whose small letters lie `distance` further on.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t step;
    char32_t distance;

    bool Holds(char32_t code) const { return code >= first && code <= last && (code - first) % step == 0; }
};

// The gaps matter: 0xD7 and 0xF7 are the signs for times and divide, not a pair of letters, and
// 0x130 is left out because its small letter is the plain i.
constexpr CaseRange CaseRanges[] = {
    {'A', 'Z', 1, 32},     {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x179, 0x17D, 2, 1},
    {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80}, {0x410, 0x42F, 1, 32},
};

char32_t Capital(char32_t code) {
    for (const CaseRange& range : CaseRanges) {
        // For a code below the distance the subtraction wraps to a huge value that no range holds.
        // 0x101 becomes 0x100, while 0x102 stays, because 0x101 is an odd step into its range.
        if (range.Holds(code - range.distance)) return code - range.distance;
    }
    return code;
}

char32_t Small(char32_t code) {
    for (const CaseRange& range : CaseRanges) {
        if (range.Holds(code)) return code + range.distance;
    }
    return code;
}

std::string MapLetters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string mapped;
    for (std::size_t at = 0; at < text.size();) Utf8::Append(mapped, map(Utf8::Next(text, at)));
    return mapped;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match for ever, so it skips the loop and the text comes back whole.
    // "a,,b" split at "," gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and `to` is not searched again: "aaa" with
    // "aa" replaced by "b" gives "ba". An empty `from` changes nothing.
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Both letters of every pair in CaseRanges take equally many bytes, so valid texts of
    // different sizes cannot match. A new pair must keep to this.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string ToUpper(std::string_view text) {
    return MapLetters(text, Capital);
}

std::string ToLower(std::string_view text) {
    return MapLetters(text, Small);
}

char32_t Utf8::Next(std::string_view text, std::size_t& at) {
    constexpr char32_t Broken = 0xFFFD;
    constexpr char32_t LeastOfLength[] = {0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead > 0xF4) return Broken;

    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's own bits. 0xC3 0xA9 gives 3, then 3 << 6 | 0x29, which is
    // 0xE9.
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks the sequence is not consumed, so the next call reads it afresh:
        // 0xC3 followed by "A" gives U+FFFD and then "A".
        if (at >= text.size() || (text[at] & 0xC0) != 0x80) return Broken;
        code = code << 6 | (text[at++] & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // A code that would fit in fewer bytes is refused, so 0xC0 0x80 does not pass for zero.
    return code < LeastOfLength[following] || code > 0x10FFFF || isSurrogate ? Broken : code;
}

void Utf8::Append(std::string& text, char32_t code) {
    constexpr char32_t LeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(LeadMarks[following] | code >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    for (std::size_t at = 0; at < text.size();) codes += Next(text, at);
    return codes;
}

std::string Utf8::Encode(std::u32string_view codes) {
    std::string text;
    for (const char32_t code : codes) Append(text, code);
    return text;
}

int Utf8::Length(std::string_view text) {
    int length = 0;
    for (std::size_t at = 0; at < text.size(); ++length) Next(text, at);
    return length;
}

std::string Utf8::Cut(std::string_view text, int length) {
    std::size_t at = 0;
    // Next only finds the place to cut, so broken bytes are kept as they are. A length of zero or
    // less gives an empty text.
    for (; length > 0 && at < text.size(); --length) Next(text, at);
    return std::string(text.substr(0, at));
}

} // namespace nd
