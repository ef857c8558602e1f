/*
 * Turns the tournaments table into definitions, parsing it anew on each call.
 */
#include "service/functions/tournaments/definitions.h"

namespace nd::service {

std::vector<TournamentDefinition> TournamentDefinitions(const GameData& data) {
    std::vector<TournamentDefinition> definitions;
    // Live comes first, so FindTournament prefers a live one if an id is in both lists.
    for (const std::string_view kind : {"live", "ticket"}) {
        for (const Json& entry : data.Table("tournaments")[kind].Items()) {
            // `isLive` is not among the parsed fields, so it is set from the list's name.
            definitions.emplace_back(FromJson<TournamentDefinition>(entry)).isLive = kind == "live";
        }
    }
    return definitions;
}

std::optional<TournamentDefinition> FindTournament(const GameData& data, std::string_view id) {
    for (TournamentDefinition& definition : TournamentDefinitions(data)) {
        if (definition.id == id) return std::move(definition);
    }
    return std::nullopt;
}

} // namespace nd::service
