/*
 * Looks up an entry, picks one of its alternatives at random if it has any, and fills in the
 * parameters.
 */
#include "game/ui/localization/localization_controller.h"

namespace QovGameLogic {

std::string LocalizationController::Localize(const std::string& id, const std::vector<std::string>& parameters,
                                             const std::string& lang) const {
    const Json& entry = data[id];
    const Json& chosen = entry.Items().empty() ? entry : Random::Shared().Pick(entry.Items());
    std::string text = chosen[lang.empty() ? language : lang].AsString(id);
    // Places count from 1, so parameters[0] fills "{1}".
    for (std::size_t i = 0; i < parameters.size(); ++i) text = Replace(text, Format("{{{0}}}", i + 1), parameters[i]);
    return text;
}

} // namespace QovGameLogic
