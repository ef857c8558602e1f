/*
 * Picks a random packaged challenge for a level and gives its text to a callback in a later frame.
 * It also registers a picture source that turns a "level/number" key into the look of that
 * challenge's challenger. Both find their file through `BotChallenges::Path`.
 */
#include "game/modes/challenges/new_challegens_creation.h"

#include "base/package.h"
#include "engine/paint/sprite.h"
#include "game/backend/dispatcher.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/modes/challenges/challenge.h"
#include "protocol/bot_challenges.h"

namespace QovGameLogic {
namespace {

using protocol::BotChallenges;

SpritePtr BotPicture(std::string_view levelAndNumber) {
    const std::vector<std::string> parts = Split(levelAndNumber, '/');
    if (parts.size() != 2) return nullptr;
    // "3/7" asks for level 3, number 7; a part that does not parse counts as 0.
    const std::string path = BotChallenges::Path(ParseInt(parts[0]).value_or(0), ParseInt(parts[1]).value_or(0));
    const std::optional<Challenge> bot = ParseRecord<Challenge>(Package::ReadText(path).value_or(""));
    return bot ? LookAvatar(CosmeticProfile{bot->challenger.actor.customization}) : nullptr;
}

const SpriteSource botPictures{BotChallenges::PictureFolder, BotPicture};

} // namespace

void NewChallegensCreation::LoadChallenge(int level, Callback challenge) {
    Dispatcher::Instance()->StartRoutine(LoadFromDisk(level, std::move(challenge)));
}

Routine NewChallegensCreation::LoadFromDisk(int level, Callback challenge) {
    const std::string path = BotChallenges::Path(level, Random::Shared().Range(1, BotChallenges::CHALLENGES_PER_LEVEL));
    co_await NextFrame();
    const std::optional<std::string> text = Package::ReadText(path);
    if (!text) Log::Error("Cannot read " + path);
    // Called even when the read fails, with empty text, so the caller is not left waiting.
    challenge(text.value_or(""));
}

} // namespace QovGameLogic
