#pragma once

#include "game/prelude.h"

#include "game/competitions/games_service/social_manager.h"
#include "platform/device.h"

namespace QovGameLogic {

class ExternalAccessBTN {
public:
    /// An empty link means the game's own store page.
    static void OnClick(const std::string& link) {
        if (link.empty()) return SocialManager::OpenGameStore();
        platform::Device::OpenLink(link);
    }
};

} // namespace QovGameLogic
