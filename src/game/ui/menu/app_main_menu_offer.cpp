#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic {

void AppMainMenu::GetFeaturedOffers() {
    // PENDING(store): "GetFeaturedPack", the featured button and its pop-up.
}

void AppMainMenu::HandleBannerAndButtonVisibility(const Json&) {}

void AppMainMenu::CallStoreSession(unsigned) {
    // PENDING(store): AppStoreMenu::SESSION
}

} // namespace QovGameLogic
