#pragma once

#include "service/frame/context.h"

/// Made-up players who keep the boards from being empty. They are ordinary accounts that nobody can log in to, so
/// whatever answers for a player answers for them. AccountTable::Generated lists them.
namespace nd::service {

/// Makes the population of content/service/rivals.json, the same one every time.
void GenerateRivals(const Context& context);
/// Gives them their scores for a new week.
void PlayRivalsWeek(const Context& context);

/// A look string put together from the wardrobe.
[[nodiscard]] std::string RandomLook(const GameData& data, Random& random);

} // namespace nd::service
