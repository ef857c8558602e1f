/*
 * Reports a failed sign-in straight away to a caller who gave a callback, and opens the rating
 * link from the settings, or the constant link while that is empty.
 */
#include "game/competitions/social/social_manager.h"

#include "game/app/edition/app_events_controller.h"
#include "game/data/constants.h"
#include "platform/device.h"

namespace QovGameLogic {

// PENDING: the games service's sign-in and account link.
void SocialManager::Authenticate(std::function<void(bool)> callback) {
    if (callback) callback(false);
}

void SocialManager::LinkAccount() {}

void SocialManager::OpenGameStore() {
    const std::string& link = AppEventsController::Settings().RateUsLink;
    platform::Device::OpenLink(link.empty() ? Constants::OneLink : link);
}

} // namespace QovGameLogic
