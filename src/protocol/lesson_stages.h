#pragma once

#include <string>
#include <vector>

namespace nd::protocol {

/// Lessons that stand or fall together, in the order that a new player meets them. The game forgets an unfinished
/// stage at launch; the service passes them all for a developer.
[[nodiscard]] const std::vector<std::vector<std::string>>& LessonStages();

/// Every lesson of the stages, and those that are recorded outside them: what a player who has passed the tutorial
/// has played.
[[nodiscard]] std::vector<std::string> PassedLessons();

} // namespace nd::protocol
