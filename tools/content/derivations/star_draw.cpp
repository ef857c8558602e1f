#include "derivation.h"

namespace nd::content {

namespace {

/// The service checks that a level's star is one that the game's draw can give.
void AddStarBands(Workshop& workshop) {
    workshop.data.tables.Set("star_groups", workshop.Read("stars/groups.json"));
}

const Derivation starBands{"star bands", Stage::Items, AddStarBands};

} // namespace
} // namespace nd::content
