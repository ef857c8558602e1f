#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value that keeps the order of members and tells whole numbers from fractions.
/// Reading never fails and never changes the value: what is missing reads as null. Writing is by `Set`, `Edit`, `Add`.
class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Double, String, Array, Object };

    /// Deeper nesting is refused by the parser, so that hostile input cannot exhaust the stack.
    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float number);
    Json(double number);
    template <std::integral T>
    Json(T number) : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Int, static_cast<std::int64_t>(number)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or spread over lines when `indent` is above 0.
    std::string Dump(int indent = 0) const;
    /// A string's content without quotes; for anything else the same as Dump.
    std::string Text() const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInt() const { return m_kind == Kind::Int; }
    bool IsNumber() const { return m_kind == Kind::Int || m_kind == Kind::Double; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    /// Numbers, booleans and numbers written as text convert. Fractions are cut towards zero; what is out of range is
    /// clamped.
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    bool AsBool(bool fallback = false) const;
    /// Text(), but the fallback for null.
    std::string AsString(std::string_view fallback = {}) const;

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const { return m_items; }
    /// Empty unless this is an object. `for (const auto& [key, value] : json.Members())`
    const std::vector<JsonMember>& Members() const { return m_members; }

    /// Adds or replaces a member and returns this value. Like all writers it first makes the value of the right kind.
    Json& Set(std::string_view key, Json value);
    /// The member to change in place, added as null when missing. Adding another member invalidates the reference.
    Json& Edit(std::string_view key);
    bool Remove(std::string_view key);
    /// Appends an item and returns this value.
    Json& Add(Json item);
    std::vector<Json>& EditItems();
    std::vector<JsonMember>& EditMembers();

    /// Numbers compare by value, and the order of members does not count.
    bool operator==(const Json& other) const;

private:
    /// Writes the text of Dump, reading the members directly.
    class Printer;

    Json(Kind kind, std::int64_t whole);
    /// This value as an Int or a Double, or null when it holds no number.
    Json ToNumber() const;

    Kind m_kind = Kind::Null;
    std::int64_t m_whole = 0;
    double m_fraction = 0;
    std::string m_text;
    std::vector<Json> m_items;
    std::vector<JsonMember> m_members;
};

struct JsonMember {
    std::string key;
    Json value;
};

} // namespace nd
