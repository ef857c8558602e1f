#pragma once

#include "service/frame/context.h"

namespace nd::service {

/// Brings the database in line with the game data and the calendar. It runs when the service starts and when a new
/// week begins, and changes nothing when run again.
void RunUpkeep(const Context& context);

/// Games keep the catalog and the stores until this number rises, which it does whenever their content changes.
[[nodiscard]] std::string CatalogVersion(const Context& context);

} // namespace nd::service
