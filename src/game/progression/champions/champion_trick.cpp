/*
 * Turns a challenge's score into stars and keeps its last result and its no-miss mark in the
 * preferences, under keys built from its Id.
 */
#include "game/progression/champions/champion_trick.h"

#include "platform/preferences.h"

namespace QovGameLogic {

namespace {

using platform::Preferences;

std::string KeyOf(const ChampionTrick& challenge, std::string_view fact) {
    // Id 12 with "Result" gives championChallenge12Result, so a changed Id loses touch with the
    // stored values.
    return Format("championChallenge{}{}", challenge.Id, fact);
}

} // namespace

int ChampionTrick::GetStars(int points) const {
    // The highest threshold is tested first: with 100, 200 and 300, a score of 250 earns 2.
    if (points >= threeStarPoints) return 3;
    if (points >= twoStarPoints) return 2;
    return points >= oneStarPoints ? 1 : 0;
}

void ChampionTrick::SavePlayerResult(int score) const {
    Preferences::SetInt(KeyOf(*this, "Result"), score);
}

int ChampionTrick::LoadPlayerResult() const {
    return Preferences::GetInt(KeyOf(*this, "Result"));
}

void ChampionTrick::SavePlayerResultNoMiss(bool noMiss) const {
    // A miss writes back the stored value, so a 1 stays 1.
    Preferences::SetInt(KeyOf(*this, "NoMiss"), noMiss ? 1 : LoadPlayerResultNoMiss());
    Preferences::Save();
}

int ChampionTrick::LoadPlayerResultNoMiss() const {
    return Preferences::GetInt(KeyOf(*this, "NoMiss"));
}

} // namespace QovGameLogic
