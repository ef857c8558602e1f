/*
 * Works out a tournament's prices and prizes: prices and the experience and coin prizes grow with
 * the player's level, while gem prizes do not.
 */
#include "protocol/tournaments.h"

#include <algorithm>

namespace nd::protocol {

namespace {

template <class T>
T AtOrZero(const std::vector<T>& values, int index) {
    return index >= 0 && index < std::ssize(values) ? values[index] : T{};
}

// Drops the fraction instead of rounding: a share of 0.5 with multiplier 25 at level 3 is 37.5 and
// pays 37.
int Scaled(float share, int multiplier, int level) {
    return static_cast<int>(share * static_cast<float>(multiplier * level));
}

} // namespace

int TournamentTerms::CoinPrice(int level) const {
    return std::max(sc_ticket_price, 0) * level;
}

int TournamentTerms::GemPrice(int level) const {
    return std::max(hc_ticket_price, 0) * level;
}

int TournamentTerms::GetXpReward(int index, int level) const {
    return Scaled(AtOrZero(xp_rewards, index), xp_mult_per_level, level);
}

int TournamentTerms::GetScReward(int index, int level) const {
    return Scaled(AtOrZero(sc_rewards, index), sc_mult_per_level, level);
}

int TournamentTerms::GetHcReward(int index) const {
    return AtOrZero(hc_rewards, index);
}

} // namespace nd::protocol
