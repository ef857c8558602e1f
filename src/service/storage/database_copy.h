#pragma once

#include <functional>
#include <string_view>

#include "service/storage/database.h"

namespace nd::service {

/// Copies every record of `from` into `to`, which must be empty, in one transaction, so that a failed copy leaves
/// `to` empty again. Then it reads both back and compares them row by row: every player's account, wallet, items,
/// data, scores and sessions, and every shared document. `say` hears how far it has come. Throws on any difference,
/// on a table that it does not know how to copy, and when `to` holds records already.
void CopyDatabase(Database& from, Database& to, const std::function<void(std::string_view)>& say);

} // namespace nd::service
