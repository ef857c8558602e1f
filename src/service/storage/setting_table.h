#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nd::service {

class Connection;

/// Named values that belong to the service as a whole.
class SettingTable {
public:
    explicit SettingTable(Connection& link) : m_link(link) {}

    [[nodiscard]] std::optional<std::string> Get(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);

private:
    Connection& m_link;
};

} // namespace nd::service
