#include "base/json.h"

#include "base/text.h"

#include <algorithm>
#include <limits>

namespace nd {
namespace {

const Json& Null() {
    static const Json null;
    return null;
}

std::int64_t CutToWhole(double number) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(number);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : m_kind(Kind::String), m_text(std::move(text)) {}
Json::Json(float number) : Json(ParseDouble(ToText(number)).value_or(number)) {}
Json::Json(double number) : m_kind(Kind::Double), m_fraction(number) {}
Json::Json(Kind kind, std::int64_t whole) : m_kind(kind), m_whole(whole) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a value may be given one of its own parts.
Json& Json::operator=(Json other) noexcept {
    m_kind = other.m_kind;
    m_whole = other.m_whole;
    m_fraction = other.m_fraction;
    m_text.swap(other.m_text);
    m_items.swap(other.m_items);
    m_members.swap(other.m_members);
    return *this;
}

Json Json::Object() {
    return {Kind::Object, 0};
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object = Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array() {
    return {Kind::Array, 0};
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Array();
    array.m_items = items;
    return array;
}

std::string Json::Text() const {
    return IsString() ? m_text : Dump();
}

Json Json::ToNumber() const {
    if (IsNumber()) return *this;
    if (IsBool()) return m_whole;
    if (const auto whole = ParseInt64(m_text)) return *whole;
    if (const auto fraction = ParseDouble(m_text)) return *fraction;
    return {};
}

int Json::AsInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(AsInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::AsInt64(std::int64_t fallback) const {
    const Json number = ToNumber();
    if (number.IsNull()) return fallback;
    return number.IsInt() ? number.m_whole : CutToWhole(number.m_fraction);
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    const Json number = ToNumber();
    if (number.IsNull()) return fallback;
    return number.IsInt() ? static_cast<double>(number.m_whole) : number.m_fraction;
}

bool Json::AsBool(bool fallback) const {
    if (EqualsIgnoreCase(m_text, "true")) return true;
    if (EqualsIgnoreCase(m_text, "false")) return false;
    return AsDouble(fallback) != 0;
}

std::string Json::AsString(std::string_view fallback) const {
    return IsNull() ? std::string(fallback) : Text();
}

std::size_t Json::Size() const {
    return IsArray() ? m_items.size() : m_members.size();
}

const Json* Json::Find(std::string_view key) const {
    for (const JsonMember& member : m_members) {
        if (member.key == key) return &member.value;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = Find(key);
    return found ? *found : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < m_items.size() ? m_items[index] : Null();
}

Json& Json::Set(std::string_view key, Json value) {
    Edit(key) = std::move(value);
    return *this;
}

Json& Json::Edit(std::string_view key) {
    if (Json* found = Find(key)) return *found;
    JsonMember added{std::string(key), {}};
    return EditMembers().emplace_back(std::move(added)).value;
}

bool Json::Remove(std::string_view key) {
    const auto found = std::ranges::find(m_members, key, &JsonMember::key);
    if (found == m_members.end()) return false;
    m_members.erase(found);
    return true;
}

Json& Json::Add(Json item) {
    EditItems().push_back(std::move(item));
    return *this;
}

std::vector<Json>& Json::EditItems() {
    if (!IsArray()) *this = Array();
    return m_items;
}

std::vector<JsonMember>& Json::EditMembers() {
    if (!IsObject()) *this = Object();
    return m_members;
}

bool Json::operator==(const Json& other) const {
    if (m_kind != other.m_kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    if (!IsObject()) {
        return m_whole == other.m_whole && m_fraction == other.m_fraction && m_text == other.m_text &&
               m_items == other.m_items;
    }
    return Size() == other.Size() && std::ranges::all_of(m_members, [&](const JsonMember& member) {
               const Json* theirs = other.Find(member.key);
               return theirs && *theirs == member.value;
           });
}

} // namespace nd
