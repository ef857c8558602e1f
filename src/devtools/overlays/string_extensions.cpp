/*
 * Passes the key straight to Localized and returns its text unchanged.
 */
#include "devtools/overlays/string_extensions.h"

#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

std::string StringExtensions::Localize(std::string_view key) {
    return Localized(key);
}

} // namespace QovGameLogic
