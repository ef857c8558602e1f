#pragma once

namespace nd::service {

class Connection;

/// Runs the migrations that the database has not had yet. Throws when it was written by a newer version.
void Migrate(Connection& link);

} // namespace nd::service
