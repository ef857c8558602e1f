#include "derivation.h"
#include "protocol/bot_challenges.h"
#include "protocol/match_timing.h"

#include <algorithm>

namespace nd::content {

namespace {

int ShortestMilliseconds(const Json& record) {
    int total = 0;
    for (const Json& movement : record["movementList"].Items())
        total += protocol::ShortestMovementMilliseconds(movement["heightInfluence"].AsInt());
    return total;
}

/// The service scores the runs of its generated rivals with the same points as the game, and times matches by the
/// same throws.
void AddTrickPoints(Workshop& workshop) {
    const Json index = workshop.ReadPackaged("Tricks/trickPathList.json");
    for (const Json& path : index["trickPathList"].Items()) {
        const Json record = workshop.ReadPackaged("Tricks" + path.Text());
        auto trick = protocol::BotChallenges::Trick::Read(record, 0);
        service::TrickFacts& facts = *std::ranges::find(workshop.data.tricks, trick.id, &service::TrickFacts::id);
        facts.points = std::move(trick.points);
        facts.hits = std::move(trick.hits);
        facts.shortestMilliseconds = ShortestMilliseconds(record);
    }
}

const Derivation trickPoints{"trick points", Stage::Rules, AddTrickPoints};

} // namespace

} // namespace nd::content
