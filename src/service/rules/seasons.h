#pragma once

#include "protocol/player_season.h"
#include "service/frame/player.h"

/// Seasons follow one another from the clock: content/service/seasons.json gives the first one's start, the length of
/// each and the track of prizes, and nothing ends them but the calendar.
namespace nd::service {

/// The season that is open at `time`.
[[nodiscard]] protocol::SeasonModel OpenSeason(const Context& context, std::int64_t time);
/// The season of that id, whether open or ended; nothing for an id that the clock never gave.
[[nodiscard]] std::optional<protocol::SeasonModel> FindSeason(const Context& context, const std::string& seasonId);

/// What the player has of every season that still matters: the open one, and ended ones with a prize to claim.
[[nodiscard]] protocol::AddSeasonPrizeResult SeasonRecords(const Player& player);

/// Adds a point to the open season and reaches the prizes that it pays for. False once today's points are used up.
[[nodiscard]] bool TryAddSeasonPoint(Player& player);

/// Whether the player has reached that prize and not yet claimed it.
[[nodiscard]] bool IsSeasonPrizeDue(const Player& player, const std::string& seasonId, int prizeId);
/// Marks a prize that is due as claimed.
void MarkSeasonPrize(Player& player, const std::string& seasonId, int prizeId);

} // namespace nd::service
