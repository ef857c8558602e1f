#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the games service. This is only what start-up asks of it.
class SocialManager {
public:
    static void Authenticate(std::function<void(bool success)> callback);
    static void LinkAccount();
    static void OpenGameStore();
};

} // namespace QovGameLogic
