#include "game/tricks/data/movement_data.h"

#include "game/tricks/data/record_files.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

MovementPtr WithIdentityOf(const MovementData& source) {
    auto movement = std::make_shared<MovementData>();
    movement->animationName = source.animationName;
    movement->name = source.name;
    movement->type = source.type;
    movement->bodyPart = source.bodyPart;
    movement->movementSide = source.movementSide;
    return movement;
}

} // namespace

std::vector<MovementPtr> MovementData::LoadMovementList(const std::vector<std::string>& paths) {
    std::vector<MovementPtr> movements;
    for (const std::string& path : paths) movements.push_back(LoadMovementWithFilePath(path));
    return movements;
}

MovementPtr MovementData::LoadMovementWithFilePath(const std::string& path) {
    MovementPtr movement = record_files::Parse<MovementData>(record_files::ReadAuthored(TrickData::trickPath, path));
    if (!movement) Log::Warn("Trying to load a MOVEMENT that is not available on files. Returned NULL.");
    return movement;
}

bool MovementData::Save() const {
    return record_files::WriteAuthored(TrickData::trickPath, filePath, ToJson(*this));
}

MovementPtr MovementData::AddMovementCopyToTrick(const MovementData& original) {
    const MovementPtr movement = WithIdentityOf(original);
    movement->fileName = original.name + ".json";
    movement->heightInfluence = 3;
    if (original.type == MovementType::Swipe) {
        movement->movementDuration = 4.5f;
        movement->hintTime = 32;
        movement->swipeDirection = {2, 1, 0};
    } else if (original.type == MovementType::Stall) {
        movement->movementDuration = 4;
        movement->equilibrium = 4;
        movement->perturbation = 1;
        movement->sliderSize = 600;
        movement->initialStallTimer = 2;
        movement->secondaryStallTimer = 4;
    }
    return movement;
}

} // namespace QovGameLogic
