// Built beside the game: a server function is called by its record, so a misspelt name or member does not compile,
// nor does a misspelt member of the reply that the callback is handed.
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

void LogTheLessonsExperience() {
    // Whatever the callback takes, it is handed the function's reply record.
    BackendController::Call(protocol::functions::TutorialSetExp, [](const auto* reply) {
#if defined(ND_MISSPELT_REPLY_MEMBER)
        if (reply) Log::Info(std::to_string(reply->exp));
#else
        if (reply) Log::Info(std::to_string(reply->xp));
#endif
    });
}

void CollectTheFirstBag() {
    // A bag's reply is the prize or the slots, each as its record.
    const auto onReply = [](const protocol::BagCollection* collected) {
#if defined(ND_MISSPELT_BAG_MEMBER)
        if (collected) Log::Info(ToText(collected->coin));
#else
        if (collected) Log::Info(ToText(collected->coins));
#endif
    };
    BackendController::Call(protocol::functions::CheckGrantTrainingLootbox, onReply, {.boxid = 0});
}

} // namespace QovGameLogic
