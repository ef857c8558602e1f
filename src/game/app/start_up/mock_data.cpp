/*
 * Loads the "InitialSettings" scene additively unless it is present, then waits until
 * StartMenuGame sets alreadyLoaded.
 */
#include "game/app/start_up/mock_data.h"

namespace QovGameLogic {

Routine MockData::SetMockData(Action callback) {
    if (alreadyLoaded) co_return;
    if (!Scenes::IsPresent("InitialSettings")) Scenes::LoadAdditive("InitialSettings");
    while (!alreadyLoaded) co_await NextFrame();
    if (callback) callback();
}

} // namespace QovGameLogic
