#pragma once

#include "game/prelude.h"

#include "game/sceneling_singleton.h"

namespace QovGameLogic {

/// Keyed texts from a JSON object of its own, in which an entry may be a list of alternatives. Screens use
/// LocalizationManager.
class LocalizationController : public ScenelingSingleton<LocalizationController> {
public:
    /// Fills "{1}", "{2}"... with the parameters. Gives the id itself while there is no data.
    std::string Localize(const std::string& id, const std::vector<std::string>& parameters = {},
                         const std::string& lang = "") const;

    std::string language = "en";
    Json data;
};

} // namespace QovGameLogic
