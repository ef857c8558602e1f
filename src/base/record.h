#pragma once

#include "base/date_time.h"
#include "base/enum.h"
#include "base/json.h"

#include <memory>
#include <type_traits>

/// Makes a struct a record: one that ToJson and FromJson can write and read. The members' names are the keys.
///
///     struct Prize {
///         std::string id;
///         int amount = 1;
///         ND_FIELDS(id, amount)
///     };
///
/// Where a key differs from its member, write the function by hand:
///
///     void Fields(auto& field) { field("$oid", id); field("amount", amount); }
///
/// A type with a form of its own has `Json WriteJson() const` and `void ReadJson(const Json&)` instead.
#define ND_FIELDS(...)                                         \
    void Fields(auto& ndField) {                               \
        ::nd::VisitFields(ndField, #__VA_ARGS__, __VA_ARGS__); \
    }

/// ND_FIELDS for a record that extends another. The base's fields come first.
#define ND_FIELDS_AFTER(Base, ...)                             \
    void Fields(auto& ndField) {                               \
        Base::Fields(ndField);                                 \
        ::nd::VisitFields(ndField, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace nd {

/// Writes records, numbers, texts, enumerations (as numbers), dates (ISO 8601), Json, sequences, maps with text keys,
/// and optionals and shared pointers (null when empty).
template <class T>
Json ToJson(const T& value);

/// Reads over `value`. Unknown keys are ignored; what is missing or null keeps its value, except that null empties an
/// optional, a pointer or a Json. Numbers may come as text and enumerations by name. Throws JsonError when the shape is
/// wrong, such as a list in place of a record.
template <class T>
void ReadJson(const Json& json, T& value);

/// Throws JsonError.
template <class T>
T FromJson(const Json& json) {
    T value{};
    nd::ReadJson(json, value);
    return value;
}

/// Nothing for null or a wrong shape.
template <class T>
std::optional<T> TryFromJson(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    try {
        return FromJson<T>(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Nothing for empty or malformed text, null or a wrong shape.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    return TryFromJson<T>(Json::TryParse(text).value_or(Json()));
}

namespace record_detail {

/// Takes the first name off "a, b, c".
std::string_view TakeName(std::string_view& names);
void Require(bool holds, const char* expected, const Json& found);
void RequireNumber(const Json& json);
DateTime ReadDate(const Json& json);

struct Writer {
    Json& object;
    void operator()(std::string_view key, const auto& member) { object.Set(key, nd::ToJson(member)); }
};

struct Counter {
    std::size_t count = 0;
    void operator()(std::string_view, const auto&) { ++count; }
};

struct Reader {
    const Json& object;
    void operator()(std::string_view key, auto& member) {
        if (const Json* found = object.Find(key)) nd::ReadJson(*found, member);
    }
};

template <class T>
concept Record = requires(T value, Writer writer) {
    value.Fields(writer);
};
template <class T>
concept Optional = requires(T value) {
    value.has_value();
};
template <class T>
concept Pointer = requires {
    typename T::weak_type;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class E>
void ReadEnum(const Json& json, E& value) {
    if constexpr (NamedEnum<E>) {
        // An unknown name keeps the default, so that a peer may learn new values first.
        if (json.IsString()) {
            value = ParseEnum<E>(json.Text()).value_or(value);
            return;
        }
    }
    RequireNumber(json);
    value = static_cast<E>(json.AsInt());
}

template <class T>
void ReadSequence(const Json& json, T& sequence) {
    Require(json.IsArray(), "a list", json);
    if constexpr (requires { sequence.clear(); }) {
        sequence.clear();
        for (const Json& item : json.Items()) sequence.insert(sequence.end(), FromJson<typename T::value_type>(item));
    } else {
        std::size_t index = 0;
        for (auto& item : sequence) nd::ReadJson(json[index++], item);
    }
}

template <class T>
void ReadPresent(const Json& json, T& value) {
    if constexpr (std::same_as<T, bool>) {
        value = json.AsBool(value);
    } else if constexpr (std::same_as<T, int>) {
        RequireNumber(json);
        value = json.AsInt();
    } else if constexpr (std::is_arithmetic_v<T>) {
        RequireNumber(json);
        value = std::integral<T> ? static_cast<T>(json.AsInt64()) : static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(json, value);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.Text();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = ReadDate(json);
    } else if constexpr (requires { value.ReadJson(json); }) {
        value.ReadJson(json);
    } else if constexpr (Record<T>) {
        Require(json.IsObject(), "an object", json);
        Reader reader{json};
        value.Fields(reader);
    } else if constexpr (Map<T>) {
        Require(json.IsObject(), "an object", json);
        value.clear();
        for (const auto& [key, member] : json.Members()) nd::ReadJson(member, value[key]);
    } else {
        ReadSequence(json, value);
    }
}

} // namespace record_detail

void VisitFields(auto& visitor, std::string_view names, auto&... members) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(visitor)>, record_detail::Counter>) {
        visitor.count += sizeof...(members);
    } else {
        (visitor(record_detail::TakeName(names), members), ...);
    }
}

template <class T>
Json ToJson(const T& value) {
    using namespace record_detail;
    if constexpr (Optional<T> || Pointer<T>) {
        return value ? nd::ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_convertible_v<const T&, Json>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (Record<T>) {
        // One list of fields serves both directions; the counter and the writer only look.
        Counter counter;
        const_cast<T&>(value).Fields(counter);
        Json object = Json::Object();
        object.EditMembers().reserve(counter.count);
        Writer writer{object};
        const_cast<T&>(value).Fields(writer);
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::Object();
        object.EditMembers().reserve(value.size());
        for (const auto& [key, member] : value) object.Set(key, nd::ToJson(member));
        return object;
    } else {
        Json array = Json::Array();
        if constexpr (std::ranges::sized_range<T>) array.EditItems().reserve(std::ranges::size(value));
        for (const auto& item : value) array.Add(nd::ToJson(item));
        return array;
    }
}

template <class T>
void ReadJson(const Json& json, T& value) {
    using namespace record_detail;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (Optional<T>) {
        value.reset();
        if (!json.IsNull()) nd::ReadJson(json, value.emplace());
    } else if constexpr (Pointer<T>) {
        using Target = std::remove_const_t<typename T::element_type>;
        const std::shared_ptr<Target> target = json.IsNull() ? nullptr : std::make_shared<Target>();
        if (target) nd::ReadJson(json, *target);
        value = target;
    } else if (!json.IsNull()) {
        ReadPresent(json, value);
    }
}

} // namespace nd
