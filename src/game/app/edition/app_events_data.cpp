#include "game/app/edition/app_events_data.h"

#include "game/backend/client/service_client.h"

namespace QovGameLogic {

std::string AppEventsData::GetBackendId() const {
    return ServiceClient::TitleId = EnumName(BackendEnvironment);
}

} // namespace QovGameLogic
