/*
 * Turns the edition's environment into its enumerator's name, such as "QA".
 */
#include "game/app/edition/app_events_data.h"

namespace QovGameLogic {

std::string AppEventsData::GetBackendId() const {
    return EnumName(BackendEnvironment);
}

} // namespace QovGameLogic
