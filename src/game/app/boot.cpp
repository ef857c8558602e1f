#include "game/app/boot.h"

namespace QovGameLogic {

// PENDING: the data folder, the edition, the service link, the persistent objects and the logo.
void Boot(const LaunchOptions& options) {
    if (options.seed) Random::Shared().Reseed(*options.seed);
    if (!options.firstScene.empty()) Scenes::Load(options.firstScene);
}

} // namespace QovGameLogic
