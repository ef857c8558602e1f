/*
 * Holds a player's progress and cards, and converts them to and from JSON. Owned cards are split
 * between `deckStats` and `activatedTricks`, so questions about ownership look at both. Saving and
 * loading share StoredFields, which keeps the two in step. The card loops dereference each entry
 * unchecked and so rely on lists without nulls, which ReadJson ensures for loaded profiles.
 */
#include "game/data/profile.h"

#include <climits>

#include "base/random.h"
#include "base/record.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

std::string GuestName(const std::string& playerId) {
    constexpr std::array<const char*, 4> Stems = {"Rookie", "Nutmeg", "Volley", "Flick"};
    constexpr std::size_t IdLetters = 6;
    // The id "AB12CD34" gives "Guest_AB12CD"; a shorter id is used whole, and an empty one gets a
    // random stem.
    return "Guest_" + (playerId.empty() ? std::string(Random::Shared().Pick(Stems)) : playerId.substr(0, IdLetters));
}

} // namespace

// The guest name is built from the member, as the parameter has already been moved from; this
// needs `id` to be declared before `name`.
Profile::Profile(std::string playerId) : id(std::move(playerId)), name(GuestName(id)) {}

void Profile::SetLevel(int value) {
    // Called before the assignment, so `m_level` still holds the old level while the callback
    // runs.
    if (value != m_level) OnChangeLevelCallback(value);
    m_level = value;
}

void Profile::SetXp(int value) {
    const int stored = std::max(value, 0);
    // Unlike the level, the new value is stored before the callback runs. With 0 stored, setting
    // -5 changes nothing and calls nothing.
    if (std::exchange(_xp, stored) != stored) OnChangeXPCallback(stored);
}

TrickList Profile::deck() const {
    TrickList tricks;
    for (const CardPtr& card : deckStats) tricks.push_back(card->trick);
    return tricks;
}

CardList Profile::OwnedCards() const {
    CardList cards = deckStats;
    cards.insert(cards.end(), activatedTricks.begin(), activatedTricks.end());
    return cards;
}

bool Profile::ThereIsACardToUpgrade() const {
    return std::ranges::any_of(deckStats, &CardModel::CanUp) || std::ranges::any_of(activatedTricks, &CardModel::CanUp);
}

bool Profile::ThereCardToUpgradeFromActivate(const std::function<bool(const CardModel&)>& search) const {
    return std::ranges::any_of(activatedTricks, [&](const CardPtr& card) { return search(*card) && card->CanUp(); });
}

int Profile::GetPlayerDeckTotalPoints() const {
    // Each card's points may be as large as an int, when they come from a damaged save.
    std::int64_t points = 0;
    for (const CardPtr& card : deckStats) points += card->averagePontuation();
    // Two cards of 2,000,000,000 points give 2,147,483,647 here instead of overflowing.
    return static_cast<int>(std::clamp<std::int64_t>(points, INT_MIN, INT_MAX));
}

int Profile::GetTrickLevel(int trickId) const {
    for (const CardList* cards : {&deckStats, &activatedTricks}) {
        if (const CardPtr card = FindCard(*cards, trickId)) return card->level;
    }
    // A card in neither list counts as level 1, so the result does not tell whether it is owned.
    return 1;
}

void Profile::StoredFields(auto& field) {
// The keys come from the spelling of the members, so renaming one changes the saved format.
#define ND_VISIT(...) VisitFields(field, #__VA_ARGS__, __VA_ARGS__)
    ND_VISIT(id, name, AvatarUrl, Reputation, RandomizedCount, RandomizedActor, _xp, xpWon, coinsWon, gemsWon, repWon,
             practiceLevel, dailyTimestamp, loginRewardTimeStamp, deckStats, activatedTricks, cosmeticProfile,
             profileSceneId, isLoggedInSocial, selectedSummon, currentLevelPlayerProgression, loginRewardDayCount);
#undef ND_VISIT
    field("level", m_level);
    field("xp", _xp);
    field("maxDeckLenght", maxDeckLenght);
}

Json Profile::WriteJson() const {
    Json json = Json::Object();
    auto write = [&](std::string_view key, const auto& member) { json.Set(key, ToJson(member)); };
    // StoredFields is not const because loading fills the members through it; `write` takes them
    // as const, so nothing changes here.
    const_cast<Profile*>(this)->StoredFields(write);
    // This and the next two values are derived: they are written for readers of the JSON, and
    // ReadJson ignores them.
    write("deck", deck());
    write("ThereIsACardToUpgrade", ThereIsACardToUpgrade());
    write("GetPlayerDeckTotalPoints", GetPlayerDeckTotalPoints());
    return json;
}

void Profile::ReadJson(const Json& json) {
    // Checked before any member is read, so a refused text leaves the profile as it was.
    if (!json.Has("level")) throw JsonError("A profile has no level");
    auto read = [&](std::string_view key, auto& member) { nd::ReadJson(json[key], member); };
    StoredFields(read);
    _xp = std::max(_xp, 0);
    std::erase(deckStats, nullptr);
    std::erase(activatedTricks, nullptr);
    // Comes after the fields, since the name is built from the id just read.
    if (!json.Has("name")) name = GuestName(id);
}

} // namespace QovGameLogic
