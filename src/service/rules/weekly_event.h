#pragma once

#include "protocol/weekly_event.h"
#include "service/rules/prize_claims.h"

/// The weekly event. The game keeps the player's progress in user data that it writes itself, so the service follows
/// the score on its own: each rise that the game reports counts, at most the best that one of the player's matches can
/// score (match_bounds.h), at the pace of real play.
/// A prize is paid once its week's score reaches it, once a week, and also in the week after, for a game that was
/// left running over the week's end.
namespace nd::service {

/// The number of the challenge that runs in a week (calendar.h).
[[nodiscard]] int WeeklyChallengeId(const Context& context, std::int64_t week);

/// Follows a write of the progress; `previous` is what was stored before it.
void FollowWeeklyProgress(Player& player, std::string_view previous, std::string_view next);

/// Pays the first reached, unpaid prize of this week or the last that is this prize. False when there is none.
[[nodiscard]] bool TryClaimWeeklyPrize(Player& player, const Prize& prize);

} // namespace nd::service
