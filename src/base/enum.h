#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` that knows its names: `ND_ENUM(Rarity, Common, Rare = 5, Epic);`
/// A value, where given, must be a plain decimal number.
#define ND_ENUM(Name, ...) ND_DECLARE_ENUM(constexpr, Name, __VA_ARGS__)
/// The same inside a class.
#define ND_MEMBER_ENUM(Name, ...) ND_DECLARE_ENUM(friend constexpr, Name, __VA_ARGS__)

#define ND_DECLARE_ENUM(specifiers, Name, ...)                      \
    enum class Name : int;                                          \
    [[maybe_unused]] specifiers const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                        \
    }                                                               \
    enum class Name : int { __VA_ARGS__ }

namespace nd {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<int>& Values() const { return m_values; }

private:
    std::vector<std::string> m_names;
    std::vector<int> m_values;
};

/// A value without a name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

/// Takes a name in any case, or the number of a declared value.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const int value : EnumTable::Of<E>().Values()) values.push_back(static_cast<E>(value));
    return values;
}

} // namespace nd
