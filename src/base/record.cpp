/*
 * Helpers that the record templates share: one splits the list of names, the others check a
 * value's shape and throw JsonError when it does not fit.
 */
#include "base/record.h"

#include "base/text.h"

#include <algorithm>

namespace nd::record_detail {

// A plain walk: this runs for every member of every record written or read.
std::string_view TakeName(std::string_view& names) {
    const auto isSeparator = [](char c) { return c == ',' || c == ' '; };
    const auto start = std::ranges::find_if_not(names, isSeparator);
    const auto end = std::find_if(start, names.end(), isSeparator);
    const auto from = static_cast<std::size_t>(start - names.begin());
    const auto to = static_cast<std::size_t>(end - names.begin());
    const std::string_view name = names.substr(from, to - from);
    // The separator stays in front: "id, amount" yields "id" and leaves ", amount", whose comma
    // and space the next call skips.
    names.remove_prefix(to);
    return name;
}

void Require(bool holds, const char* expected, const Json& found) {
    if (!holds) throw JsonError(Format("Expected {0} but found {1}", expected, Utf8::Cut(found.Dump(), 40)));
}

void RequireNumber(const Json& json) {
    // Text such as "12" passes as well as true and false.
    Require(json.IsNumber() || json.IsBool() || ParseDouble(json.Text()), "a number", json);
}

DateTime ReadDate(const Json& json) {
    const std::optional<DateTime> date = DateTime::Parse(json.Text());
    Require(date.has_value(), "a date", json);
    return *date;
}

} // namespace nd::record_detail
