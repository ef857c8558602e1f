#include "derivation.h"
#include "protocol/bot_challenges.h"

#include <algorithm>

namespace nd::content {

namespace {

/// The service scores the runs of its generated rivals with the same points as the game.
void AddTrickPoints(Workshop& workshop) {
    const Json index = workshop.ReadPackaged("Tricks/trickPathList.json");
    for (const Json& path : index["trickPathList"].Items()) {
        auto trick = protocol::BotChallenges::Trick::Read(workshop.ReadPackaged("Tricks" + path.Text()), 0);
        std::ranges::find(workshop.data.tricks, trick.id, &service::TrickFacts::id)->points = std::move(trick.points);
    }
}

const Derivation trickPoints{"trick points", Stage::Rules, AddTrickPoints};

} // namespace

} // namespace nd::content
