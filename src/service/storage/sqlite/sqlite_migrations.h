#pragma once

#include <span>

#include "service/storage/connection.h"

namespace nd::service {

/// Migration n is entry n - 1. Each engine has its own list, and both lists describe the same tables.
[[nodiscard]] std::span<const Sql> SqliteMigrations();

} // namespace nd::service
