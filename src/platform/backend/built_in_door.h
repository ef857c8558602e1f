#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/backend/service_door.h"

namespace nd::platform {

struct BuiltInOptions {
    std::filesystem::path databaseFile;
    std::string title;
    std::optional<std::uint64_t> seed;
    bool syncToDisk = true;
};

/// Runs the service inside the game, on a thread of its own. Closing the door finishes the requests that are waiting,
/// so that a last save is not lost.
[[nodiscard]] std::unique_ptr<ServiceDoor> OpenBuiltInDoor(BuiltInOptions options);

} // namespace nd::platform
