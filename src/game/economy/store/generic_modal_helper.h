#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

class GenericModalHelper {
public:
    ND_MEMBER_ENUM(StoreModalType, Training, Coins, Gem);

    /// Asks a player who is short of something whether to open the store at it. Yes also unloads that scene.
    static void OpenStoreModal(StoreModalType storeType, std::string sceneToUnload = {});
};

} // namespace QovGameLogic
