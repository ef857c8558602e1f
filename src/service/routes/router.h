#pragma once

#include <functional>

#include "protocol/wire.h"
#include "service/frame/call.h"
#include "service/storage/database.h"

namespace nd::service {

/// What answers a path, for a player who has logged in.
struct Endpoint {
    Access access = Access::Read;
    std::function<Json(Call&, const Argument&)> handler;
};

/// Always finds one: the handler of an unknown path refuses the call.
[[nodiscard]] Endpoint FindEndpoint(std::string_view path);

/// Whether anything answers this path, by whatever method: the direct calls, the functions, login and health.
[[nodiscard]] bool IsRoute(std::string_view path);

/// How a call spends its time: a quick read reads a few rows; a change waits for the writer and the disk; a list only
/// reads, but may read many rows and works the processor meanwhile.
enum class CallKind { QuickRead, Change, List };
[[nodiscard]] CallKind KindOf(std::string_view path);

} // namespace nd::service
