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
        service::TrickFacts& facts = *std::ranges::find(workshop.data.tricks, trick.id, &service::TrickFacts::id);
        facts.points = std::move(trick.points);
        facts.hits = std::move(trick.hits);
    }
}

const Derivation trickPoints{"trick points", Stage::Rules, AddTrickPoints};

} // namespace

} // namespace nd::content
