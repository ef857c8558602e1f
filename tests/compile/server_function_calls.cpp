// Built beside the game: a server function is called by its record, so a misspelt name or member does not compile.
#include "game/backend/backend_controller.h"

namespace QovGameLogic {

void OpenTheFirstBag() {
    namespace functions = protocol::functions;
#if defined(ND_MISSPELT_NAME)
    BackendController::Call(functions::OpenTrainingLootBox, {}, {.boxid = 0});
#elif defined(ND_MISSPELT_MEMBER)
    BackendController::Call(functions::OpenTrainingLootbox, {}, {.boxId = 0});
#else
    BackendController::Call(functions::OpenTrainingLootbox, {}, {.boxid = 0});
#endif
}

} // namespace QovGameLogic
