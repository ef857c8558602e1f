/*
 * Derives a card's progress, upgrade price, level cap and points from its level, its number of
 * copies and its trick, and turns the card to and from JSON. Copies and prices come from two
 * config tables looked up by rarity and level, while points come from the reward lists of the
 * trick's movements. Nothing derived is stored in the card: each call computes it again.
 */
#include "game/tricks/cards/card_model.h"

#include <climits>

#include "base/record.h"
#include "base/text.h"
#include "game/data/game_settings.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

constexpr const char* CopiesTable = "quantityToLevelUp";
constexpr const char* CostTable = "costToLevelUp";
constexpr int RewardEntriesWithoutMovements = 9;

/// A level beyond the table reads as the table's last, so that it never looks free.
int LevelTableEntry(const char* table, RarityType rarity, int level) {
    // Rarities are told by position: the members' names play no part.
    const std::vector<JsonMember>& rarities = GameSettings::Config(table).Members();
    // The order of the config's rarities must match the enum's values. A negative rarity becomes a
    // huge index here and is caught by the same check as one past the end.
    const auto row = static_cast<std::size_t>(rarity);
    if (level <= 0 || row >= rarities.size()) return 0;
    const Json& levels = rarities[row].value;
    if (const Json* entry = levels.Find("level" + std::to_string(level))) return entry->AsInt();
    return levels.Members().empty() ? 0 : levels.Members().back().value.AsInt();
}

/// A card's trick may come from a saved file, whose numbers can be anything, so sums are taken wide and held in range.
int Clamped(std::int64_t sum) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

} // namespace

// `cards` counts all copies ever gathered, so those used for earlier levels are taken off. If
// levels 1 and 2 need 2 and 4 copies, a level 3 card with 10 has 4 towards the next; with only 5
// it would give -1.
int CardModel::xp() const {
    if (level <= 0) return 0;
    std::int64_t spent = 0;
    for (int earlier = 1; earlier < level; ++earlier) spent += LevelTableEntry(CopiesTable, trick->rarity, earlier);
    return Clamped(cards - spent);
}

int CardModel::maxxp() const {
    return LevelTableEntry(CopiesTable, trick->rarity, level);
}

int CardModel::cost() const {
    return LevelTableEntry(CostTable, trick->rarity, level);
}

// Reward lists are indexed by level, so nine entries cover levels 0 to 8 and level 8 is the last.
// Only the first movement's list is consulted.
bool CardModel::MaxLevel() const {
    const int entries = trick->movementList.empty()
                            ? RewardEntriesWithoutMovements
                            : static_cast<int>(trick->movementList.front()->rewardPointList.size());
    return level + 1 >= entries;
}

int CardModel::averagePontuation() const {
    return CalculateAverage(std::max(level, 1));
}

int CardModel::NextAveragePontuation() const {
    return CalculateAverage(std::max(level, 1) + 1);
}

// The result is the sum over the movements, not divided by their number: 10 and 20 points give 30.
int CardModel::CalculateAverage(int atLevel) const {
    std::int64_t sum = 0;
    for (const auto& movement : trick->movementList) {
        const auto& rewards = movement->rewardPointList;
        if (rewards.empty()) {
            Log::Error(Format("Trick {} esta sem registro de pontuação. Somando zero.", trick->id));
            continue;
        }
        // Past the end the last entry counts, so a card at the top level shows the same points for
        // its next level as for this one.
        sum += rewards[std::clamp(atLevel, 0, static_cast<int>(rewards.size()) - 1)].points;
    }
    return Clamped(sum);
}

// The values from `xp` onwards are written for whoever reads the record; `ReadJson` ignores them,
// so editing them in a saved card changes nothing.
Json CardModel::WriteJson() const {
    Json trickRecord = ToJson(trick);
    trickRecord.Set("unlockLevel", trick->unlockLevel);
    return Json::Object({
        {"itemID", itemID},
        {"Description", Description},
        {"trick", std::move(trickRecord)},
        {"level", level},
        {"cards", cards},
        {"xp", xp()},
        {"maxxp", maxxp()},
        {"CanUp", CanUp()},
        {"cost", cost()},
        {"averagePontuation", averagePontuation()},
        {"NextAveragePontuation", NextAveragePontuation()},
        {"MaxLevel", MaxLevel()},
    });
}

void CardModel::ReadJson(const Json& json) {
    nd::ReadJson(json["itemID"], itemID);
    nd::ReadJson(json["Description"], Description);
    nd::ReadJson(json["trick"], trick);
    nd::ReadJson(json["level"], level);
    nd::ReadJson(json["cards"], cards);
    // The other methods use `trick` unchecked, so a card without one is refused. By then the other
    // fields have already been overwritten, so a card whose reading failed should be discarded.
    if (!trick) throw JsonError("A card has no trick");
}

// Gives the first match, or null when there is none. Every card in the list must be non-null and
// have a trick.
CardPtr FindCard(const CardList& cards, int trickId) {
    const auto found = std::ranges::find_if(cards, [&](const CardPtr& card) { return card->trick->id == trickId; });
    return found == cards.end() ? nullptr : *found;
}

} // namespace QovGameLogic
