#include "game/modes/challenges/new_challegens_creation.h"

#include "base/package.h"
#include "engine/paint/sprite.h"
#include "game/backend/dispatcher.h"
#include "game/characters/pictures/figure_pictures.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {
namespace {

using protocol::BotChallenges;

const SpriteSource botPictures{BotChallenges::PictureFolder, [](std::string_view look) {
    return LookAvatar(CosmeticProfile{Replace(look, "=", ":")});
}};

} // namespace

void NewChallegensCreation::LoadChallenge(int level, Callback challenge) {
    Dispatcher::Instance()->StartRoutine(LoadFromDisk(level, std::move(challenge)));
}

Routine NewChallegensCreation::LoadFromDisk(int level, Callback challenge) {
    const std::string path = BotChallenges::Path(level, Random::Shared().Range(1, BotChallenges::CHALLENGES_PER_LEVEL));
    co_await NextFrame();
    const std::optional<std::string> text = Package::ReadText(path);
    if (!text) Log::Error("Cannot read " + path);
    challenge(text.value_or(""));
}

} // namespace QovGameLogic
