#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace nd::service {

struct ServiceOptions {
    /// A postgresql:// address, for several servers on one database. Empty keeps the records in `databaseFile`.
    std::string databaseAddress;
    /// The SQLite file, made with its folder when missing. Empty keeps everything in memory.
    std::filesystem::path databaseFile;
    /// The one title that this service answers for. Development functions answer only on "Development".
    std::string title = "Development";
    /// Makes player ids and rolls repeatable. Session tickets never depend on it.
    std::optional<std::uint64_t> seed;
    /// Takes the client's word for a real-money purchase. The stand-in purchase service gives no receipt to verify.
    bool honourPurchases = false;
    /// Takes the client's word for a social-network or games-service identity, which likewise cannot be verified.
    bool honourOutsideIdentities = false;
    /// Checks at the start that every index agrees with its table, not only that the pages hold together. It reads
    /// the whole file.
    bool fullCheck = false;
    /// Waits for the disk before acknowledging a change. Off, a power cut (not a crash) can lose the latest changes.
    bool syncToDisk = true;

    [[nodiscard]] bool IsDevelopment() const { return title == "Development"; }
};

} // namespace nd::service
