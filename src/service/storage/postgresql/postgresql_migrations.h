#pragma once

#include <span>

#include "service/storage/connection.h"

namespace nd::service {

/// Migration n is entry n - 1. They describe the same tables as the SQLite engine's, in PostgreSQL's types.
[[nodiscard]] std::span<const Sql> PostgresqlMigrations();

} // namespace nd::service
