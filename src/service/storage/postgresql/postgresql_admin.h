#pragma once

#include <string>
#include <string_view>

namespace nd::service {

/// Makes an empty database of this name on the server that `address` leads to, logged in as `address` says.
void CreateDatabase(const std::string& address, std::string_view name);
/// Drops the database of this name, ending whatever sessions it still has.
void DropDatabase(const std::string& address, std::string_view name);

} // namespace nd::service
