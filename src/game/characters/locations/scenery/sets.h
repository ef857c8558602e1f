#pragma once

#include "game/prelude.h"

#include "game/characters/locations/scenery/set_builder.h"

namespace QovGameLogic {

/// A court on a roof high over the city, at sunset or under the moon.
void BuildRooftop(SetBuilder& set);
/// A boardwalk by the harbour, with boats and a lighthouse.
void BuildQuay(SetBuilder& set);
/// A painted court between town houses.
void BuildStreet(SetBuilder& set);
/// The club's ground, with full stands.
void BuildStadium(SetBuilder& set);

} // namespace QovGameLogic
