#pragma once

#include "workshop.h"

namespace nd::content {

/// A derivation may rely on what earlier stages have made, and on nothing of its own stage.
enum class Stage {
    /// Reads content/service into the title data and the tables.
    Sources,
    /// Fills the catalog, the stores and the drop tables.
    Items,
    /// Adds what is worked out from the items.
    Rules,
    /// Writes files. The game data is complete and no longer changes.
    Files,
};

/// One step from content/ to the package. Defining one at namespace scope registers it:
///
///     const Derivation locations{"locations", Stage::Items, AddLocations};
class Derivation {
public:
    Derivation(const char* name, Stage stage, void (*work)(Workshop&));

    /// By stage, and within a stage by name.
    static void RunAll(Workshop& workshop);
};

} // namespace nd::content
