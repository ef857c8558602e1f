#pragma once

#include "game/competitions/ticket_tournaments/tournament_models.h"
#include "game/data/tournament_trophy_entry.h"

#include <string_view>

// What the windows of the ticket tournaments are filled with. Prices and prizes are those of the player's level.
namespace QovGameLogic {

/// The arena's tickets, each a card of the list: a tall screen draws them taller, up to the largest.
inline constexpr std::string_view TicketName = "Ticket";
inline constexpr float TicketHeight = 490, LargestTicket = 640;

void AddBeforeStartEntry(Node& list, const TournamentModel& tournament, Action openInfo, Action buyTicket);
/// A running instance, or a finished one.
void AddInstanceEntry(Node& list, const TournamentInstanceModel& instance, Action showResults);

/// One cell for each run that the player may post.
void AddScoreCells(Node& row, const TournamentInstanceModel& instance);
void AddLeaderboardEntry(Node& list, const PlayerTournamentModel& entry, int place);

void AddInfoEntry(Node& list, const protocol::TournamentTerms& terms, int place);
/// The place that the player took, and what it pays.
void AddReward(Node& area, const TournamentInstanceModel& instance);
/// How a trophy on show is laid out, from the top of its area: the trophy's height, and how far below it its words
/// stand, which a taller room makes more of.
struct TrophyPlaces {
    /// Under the trophy, its words: its tournament's name, a gap and the banner of its place and count.
    static constexpr float NameHeight = 110, NameGap = 20, BannerHeight = 124;
    static constexpr float Words = NameHeight + NameGap + BannerHeight;
    float trophy = 640, apart = 50;
};
Node& AddTrophyEntry(Node& area, const TournamentTrophyEntry& trophy, const std::string& tournamentName,
                     TrophyPlaces places = {});

} // namespace QovGameLogic
