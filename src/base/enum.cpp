#include "base/enum.h"

#include "base/log.h"
#include "base/text.h"

namespace nd {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& entry : Split(declaration, ",")) {
        const std::vector<std::string> sides = Split(entry, "=");
        const std::string name = Trim(sides[0]);
        if (name.empty()) continue;
        if (sides.size() > 1) {
            const std::optional<int> given = ParseInt(sides[1]);
            if (!given) Log::Fault(Format("The value of the enumerator {0} is not a plain number", name));
            next = given.value_or(next);
        }
        m_names.push_back(name);
        m_values.push_back(next);
        if (next < INT32_MAX) ++next;
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(m_values, value);
    return found == m_values.end() ? std::to_string(value) : m_names[found - m_values.begin()];
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    auto found = std::ranges::find(m_names, name);
    if (found == m_names.end()) {
        found = std::ranges::find_if(m_names, [&](const std::string& own) { return EqualsIgnoreCase(own, name); });
    }
    if (found != m_names.end()) return m_values[found - m_names.begin()];

    const std::optional<int> number = ParseInt(name);
    return number && std::ranges::count(m_values, *number) > 0 ? number : std::nullopt;
}

} // namespace nd
