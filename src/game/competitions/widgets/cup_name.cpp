/*
 * Formats twice: first to make the text's key, so that the id "7" gives "Cup_7", then to put the
 * localized word into the name found.
 */
#include "game/competitions/widgets/cup_name.h"

#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

std::string CupName(std::string_view id, std::string_view serviceName) {
    const std::string name = LocalizationManager::GetValue(Format("Cup_{}", id)).value_or(std::string{serviceName});
    return Format(name, Localized("TOURNAMENT"));
}

} // namespace QovGameLogic
