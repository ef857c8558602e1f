#include "game/modes/challenges/new_challegens_creation.h"

#include "base/package.h"

namespace QovGameLogic {

void NewChallegensCreation::LoadChallenge(int level, std::function<void(const std::string&)> challenge) {
    const std::string path = Format("challenges/level_{}/challenge_{}.json", level, Random::Shared().Range(1, 20));
    challenge(Package::ReadText(path).value_or(""));
}

} // namespace QovGameLogic
