#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The process's log. It writes to standard error and may be used from any thread.
namespace nd::Log {

enum class Level { Info, Warning, Error };

void Info(std::string_view message);
void Warn(std::string_view message);
/// Something outside the program went wrong (a lost link, a damaged file) and was dealt with.
void Error(std::string_view message);
/// The program or its content is wrong: an escaped exception, a missing scene, sound or text. A player's game goes
/// on; a test or a driver run fails.
void Fault(std::string_view message);

/// Hands over the faults logged since the last call.
[[nodiscard]] std::vector<std::string> TakeFaults();
/// The latest lines of every level, oldest first, each after its level as standard error shows it ("error: ...").
[[nodiscard]] std::vector<std::string> Recent();
/// Lines below this level stay off standard error. Warning at the start.
void SetPrintLevel(Level level);

} // namespace nd::Log
