#pragma once

#include <span>

#include "service/storage/connection.h"

namespace nd::service {

/// Runs the migrations that the database has not had yet, migration n being entry n - 1. Throws when the database was
/// written by a newer version.
void Migrate(Connection& link, std::span<const Sql> migrations);

} // namespace nd::service
