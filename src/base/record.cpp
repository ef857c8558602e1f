#include "base/record.h"

#include "base/text.h"

namespace nd::record_detail {

std::string_view TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

void Require(bool holds, const char* expected, const Json& found) {
    if (!holds) throw JsonError(Format("Expected {0} but found {1}", expected, Utf8::Cut(found.Dump(), 40)));
}

void RequireNumber(const Json& json) {
    Require(json.IsNumber() || json.IsBool() || ParseDouble(json.Text()), "a number", json);
}

DateTime ReadDate(const Json& json) {
    const std::optional<DateTime> date = DateTime::Parse(json.Text());
    Require(date.has_value(), "a date", json);
    return *date;
}

} // namespace nd::record_detail
