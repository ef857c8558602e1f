#pragma once

#include "base/enum.h"
#include "base/json.h"

namespace nd::service {

/// A view of what the caller sent, or of one part of it. Every reader names a type and bounds, and ends the call with
/// a ServiceError that names the part when the value does not fit.
class Argument {
public:
    /// Long enough for any id or name.
    static constexpr std::size_t ShortText = 200;

    explicit Argument(const Json& value, std::string path = "argument") : m_value(&value), m_path(std::move(path)) {}
    explicit Argument(Json&&, std::string = {}) = delete;

    /// A member of this object. Every member of an absent object is absent.
    [[nodiscard]] Argument operator[](std::string_view key) const;
    /// Missing or null.
    [[nodiscard]] bool IsAbsent() const { return m_value->IsNull(); }
    [[nodiscard]] bool IsObject() const { return m_value->IsObject(); }
    /// Absent, or an object without members.
    [[nodiscard]] bool IsEmpty() const { return IsAbsent() || (m_value->IsObject() && m_value->Size() == 0); }

    [[nodiscard]] int Int(int least, int most) const;
    [[nodiscard]] int IntOr(int fallback, int least, int most) const;
    [[nodiscard]] double Number(double least, double most) const;
    [[nodiscard]] bool BoolOr(bool fallback) const;
    /// `longest` counts bytes.
    [[nodiscard]] std::string Text(std::size_t longest = ShortText) const;
    [[nodiscard]] std::string TextOrEmpty(std::size_t longest = ShortText) const;
    [[nodiscard]] std::string OneOf(std::initializer_list<std::string_view> choices) const;
    /// A text, or a whole number that is not negative as its digits: trick ids are sent both ways.
    [[nodiscard]] std::string Id() const;

    /// By name or by number.
    template <NamedEnum E>
    [[nodiscard]] E Enum() const {
        const std::optional<E> value = ParseEnum<E>(Id());
        if (!value) Reject("is not a known value");
        return *value;
    }

    [[nodiscard]] std::vector<Argument> List(std::size_t longest) const;
    [[nodiscard]] std::vector<int> Ints(int least, int most, std::size_t longest) const;
    [[nodiscard]] std::vector<std::string> Keys(std::size_t most) const;

    /// For a check of the function's own. The reason continues the part's name: "is not a trick".
    [[noreturn]] void Reject(const std::string& reason) const;

private:
    const Json* m_value;
    std::string m_path;
};

} // namespace nd::service
