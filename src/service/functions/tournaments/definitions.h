#pragma once

#include "protocol/tournaments.h"
#include "service/data/game_data.h"

namespace nd::service {

/// One kind of tournament, as content/service/tournaments.json has it.
struct TournamentDefinition {
    std::string id;
    std::string name;
    /// How long one instance runs. A live one follows the last at once; a ticket one runs from midnight.
    int hours = 1;
    protocol::TournamentTerms terms;
    int rivals = 0;
    std::array<float, 2> rivalSkill{};

    // Live tournaments only.
    std::array<float, 2> reputation{};
    int tricks = 0;
    int tricksUpToLevel = 1;
    int cardLevel = 1;
    float starSkill = 0;

    // Ticket tournaments only. The limit counts the generated rivals too.
    int playerLimit = 0;
    int plays = 1;

    /// From the list that it is in.
    bool isLive = false;

    ND_FIELDS(id, name, hours, terms, rivals, rivalSkill, reputation, tricks, tricksUpToLevel, cardLevel, starSkill,
              playerLimit, plays)
};

/// The live ones first.
[[nodiscard]] std::vector<TournamentDefinition> TournamentDefinitions(const GameData& data);
[[nodiscard]] std::optional<TournamentDefinition> FindTournament(const GameData& data, std::string_view id);

} // namespace nd::service
