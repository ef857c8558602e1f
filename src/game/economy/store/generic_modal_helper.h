#pragma once
#include "game/prelude.h"

namespace QovGameLogic {

// PENDING: the question that leads to the store.
struct GenericModalHelper {
    enum class StoreModalType { Training, Coins, Gem };
    static void OpenStoreModal(StoreModalType, const std::string& /*sceneToUnload*/) {}
};

} // namespace QovGameLogic
