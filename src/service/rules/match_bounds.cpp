/*
 * Bounds what a match can score and how soon it can end, over the player's deck, the open champion
 * challenges and the live tournaments. AddTrick flattens tricks into a run of movements, which the
 * protocol's scoring functions turn into points with one shared set of multipliers. The public
 * functions then take the highest score or the shortest time. With no challenge or tournament to
 * count, those helpers return 0 for a score and INT32_MAX for a time, which leave the maximum or
 * minimum to the others. Results are worked out afresh on each call, from the player's present
 * items and totals.
 */
#include "service/rules/match_bounds.h"

#include <algorithm>

#include "protocol/match_scoring.h"
#include "service/data/statistics.h"
#include "service/functions/tournaments/entries.h"

namespace nd::service {

namespace {

using protocol::MovementWorth;

const protocol::Multipliers& GameMultipliers() {
    static const protocol::Multipliers multipliers;
    return multipliers;
}

// Appends one entry for each movement of the trick. A movement without a points table is worth 0
// but keeps its place in the run, and one without a hit count has a single hit.
void AddTrick(std::vector<MovementWorth>& run, const TrickFacts& trick, int cardLevel) {
    for (std::size_t movement = 0; movement < trick.points.size(); ++movement) {
        const std::vector<int>& byLevel = trick.points[movement];
        const int points = byLevel.empty() ? 0 : byLevel[protocol::PointsIndex(byLevel.size(), cardLevel)];
        const int hits = movement < trick.hits.size() ? trick.hits[movement] : 1;
        // Only a stall scores more than once: each has two steps or more.
        run.push_back({points, hits, hits > 1});
    }
}

std::vector<MovementWorth> RunOf(const GameData& data, const Deck& deck) {
    std::vector<MovementWorth> run;
    for (std::size_t slot = 0; slot < deck.tricks.size(); ++slot) {
        // An unknown trick is skipped, and one without a level in the deck counts as level 1.
        if (const TrickFacts* trick = data.FindTrick(deck.tricks[slot]))
            AddTrick(run, *trick, slot < deck.levels.size() ? deck.levels[slot] : 1);
    }
    return run;
}

/// A star's mini-game scores once in a match, with no multiplier, in place of a hit or as a hit of its own; either way
/// the streak goes on through it, which is worth most before the first movement.
int WithMiniGame(std::vector<MovementWorth> run) {
    // The blank movement stands in for the mini-game's hit, so the movements after it score one
    // place further along the streak. The run is taken by value because HighestScoreWith uses its
    // deck again for the next star.
    run.insert(run.begin(), MovementWorth{});
    return CappedSum(protocol::HighestScore(run, GameMultipliers()), protocol::HighestMiniGameScore);
}

std::vector<int> DeckTricks(const Player& player) {
    const protocol::ProfileRecord profile = player.Profile();
    std::vector<int> tricks = profile.deck.empty() ? std::vector<int>{} : profile.deck.front();
    if (!tricks.empty()) return tricks;
    // A game whose deck is not stored yet plays the cards that it has.
    for (const StoredItem& item : player.Items()) {
        const TrickFacts* trick = player.Surroundings().data.FindTrick(item.id);
        if (trick && !trick->IsStar()) tricks.push_back(trick->id);
    }
    return tricks;
}

// A card is stored under its trick number as text. A trick that the player does not own counts as
// level 1.
int LevelOf(const Player& player, int trick) {
    const std::optional<StoredItem> card = player.Item(std::to_string(trick));
    return card ? std::max(card->level, 1) : 1;
}

int HighestLiveTournamentScore(const Player& player) {
    const Context& context = player.Surroundings();
    int best = 0;
    for (const Entry& entry : CurrentEntries(player)) {
        const Instance& instance = entry.instance;
        if (!instance.definition.isLive || instance.IsOver(context)) continue;
        // Tournament tricks all have the level that the tournament sets, whatever the player's own
        // cards are.
        const Deck deck{instance.tricks, std::vector(instance.tricks.size(), instance.definition.cardLevel)};
        best = std::max(best, HighestScore(context.data, deck));
    }
    return best;
}

/// One challenge of the champions map.
struct ChampionChallenge {
    int starsToOpen = 0;
    int highest = 0;
    /// The score that earns all three of its stars, which the game works out counting each movement once.
    int threeStars = 0;
    int shortestMilliseconds = 0;
};

std::vector<ChampionChallenge> ChampionChallenges(const GameData& data) {
    const Json& road = data.Table("champion_road");
    std::vector<ChampionChallenge> challenges;
    for (const Json& stage : road["stages"].Items()) {
        const int points = stage["pointsPerMovement"].AsInt();
        // Index 2 picks the third share, the one for three stars.
        const double share = road["starShares"][stage["difficulty"].AsString()][2].AsDouble();
        for (const Json& challenge : stage["challenges"].Items()) {
            // The first run keeps all hits and gives the highest score, and the second counts a
            // movement once and gives the star score. At 100 points, a movement of three hits goes
            // in as {100, 3} and {100, 1}.
            std::vector<MovementWorth> run, once;
            const auto tricks = FromJson<std::vector<int>>(challenge["tricks"]);
            for (const int id : tricks) {
                if (const TrickFacts* trick = data.FindTrick(id)) AddTrick(run, *trick, 1);
            }
            // Every hit of a champion challenge scores the stage's points.
            for (MovementWorth& movement : run) {
                movement.points = points;
                once.push_back({points, 1});
            }
            const int counted = protocol::HighestScore(once, GameMultipliers());
            // The star score is cut to whole points, so a share of 0.5 of 1001 gives 500. A lower
            // star score can only raise the result of MostStars, which keeps that a bound.
            challenges.push_back({stage["starsToOpen"].AsInt(), protocol::HighestScore(run, GameMultipliers()),
                                  static_cast<int>(share * counted), data.ShortestMatchMilliseconds(tricks)});
        }
    }
    return challenges;
}

/// No more stars than a champion total can hold: a challenge's stars each cost at least a third of its three-star
/// score, and the cheapest of those is a bound for all.
int MostStars(const std::vector<ChampionChallenge>& challenges, int total) {
    int cheapest = INT32_MAX;
    for (const ChampionChallenge& challenge : challenges) cheapest = std::min(cheapest, challenge.threeStars);
    // With no challenges, or one whose three-star score is 0, there is nothing to divide by, so
    // the bound is left open and no stage is ruled out.
    if (cheapest <= 0 || cheapest == INT32_MAX) return INT32_MAX;
    // With a total of 5000 and a cheapest score of 2000, 15000 / 2000 allows 7 stars. The product
    // is taken in 64 bits because three times a large total does not fit an int.
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{3} * total / cheapest, INT32_MAX));
}

int ShortestLiveTournamentMatch(const Player& player) {
    const Context& context = player.Surroundings();
    int shortest = INT32_MAX;
    for (const Entry& entry : CurrentEntries(player)) {
        if (!entry.instance.definition.isLive || entry.instance.IsOver(context)) continue;
        shortest = std::min(shortest, context.data.ShortestMatchMilliseconds(entry.instance.tricks));
    }
    return shortest;
}

int ChampionTotal(const Player& player) {
    const Context& context = player.Surroundings();
    int total = 0;
    // The higher of the two boards counts, and a board without a score for this player counts as
    // 0.
    for (const char* board : {Statistics::Champions, Statistics::SpectacleChampions})
        total = std::max(total, context.Scores().Get(board, player.Row()).value_or(0));
    return total;
}

std::vector<ChampionChallenge> OpenChampionChallenges(const Player& player) {
    std::vector<ChampionChallenge> challenges = ChampionChallenges(player.Surroundings().data);
    const int stars = MostStars(challenges, ChampionTotal(player));
    // The star count is an upper bound, so this may keep a stage that the player has not opened
    // yet, but does not drop one whose stars the total could hold.
    std::erase_if(challenges, [stars](const ChampionChallenge& challenge) { return challenge.starsToOpen > stars; });
    return challenges;
}

} // namespace

int HighestScore(const GameData& data, const Deck& deck) {
    return protocol::HighestScore(RunOf(data, deck), GameMultipliers());
}

int ScoreRecordedRun(const GameData& data, const Deck& deck, std::span<const int> grades) {
    return protocol::ScoreRecordedRun(RunOf(data, deck), grades, GameMultipliers());
}

int HighestMatchScore(const Player& player) {
    return std::max({HighestDeckScore(player), HighestChampionScore(player), HighestLiveTournamentScore(player)});
}

int HighestDeckScore(const Player& player) {
    return HighestScoreWith(player, DeckTricks(player));
}

int HighestScoreWith(const Player& player, std::span<const int> tricks) {
    const GameData& data = player.Surroundings().data;
    // The level of the best card is given to the whole deck. Starting from 1 covers a player
    // without cards.
    int bestLevel = 1;
    for (const StoredItem& item : player.Items()) {
        if (data.FindTrick(item.id)) bestLevel = std::max(bestLevel, item.level);
    }
    const std::vector<MovementWorth> deck =
        RunOf(data, {{tricks.begin(), tricks.end()}, std::vector(tricks.size(), bestLevel)});

    // Any star may be summoned, on trial at the first level if it is not owned.
    int best = WithMiniGame(deck);
    // A run holds one star at most, so each star is tried on a fresh copy of the deck, at its own
    // level and not at the best one.
    for (const TrickFacts& star : data.File().tricks) {
        if (!star.IsStar()) continue;
        std::vector<MovementWorth> run = deck;
        AddTrick(run, star, LevelOf(player, star.id));
        best = std::max(best, WithMiniGame(std::move(run)));
    }
    return best;
}

int HighestChampionScore(const Player& player) {
    int best = 0;
    for (const ChampionChallenge& challenge : OpenChampionChallenges(player)) best = std::max(best, challenge.highest);
    return best;
}

int ShortestDeckMatch(const Player& player) {
    return player.Surroundings().data.ShortestMatchMilliseconds(DeckTricks(player));
}

int ShortestChampionMatch(const Player& player) {
    // INT32_MAX is returned when no challenge is open, so it drops out of the minimum in
    // ShortestMatch.
    int shortest = INT32_MAX;
    for (const ChampionChallenge& challenge : OpenChampionChallenges(player))
        shortest = std::min(shortest, challenge.shortestMilliseconds);
    return shortest;
}

int ShortestMatch(const Player& player) {
    const GameData& data = player.Surroundings().data;
    int shortest =
        std::min({ShortestDeckMatch(player), ShortestChampionMatch(player), ShortestLiveTournamentMatch(player)});
    // A value of 0 or less is left out, since it would otherwise become the minimum and remove the
    // bound.
    if (data.ShortestPackagedMatchMilliseconds() > 0)
        shortest = std::min(shortest, data.ShortestPackagedMatchMilliseconds());
    return shortest;
}

int HighestChampionTotal(const GameData& data) {
    int total = 0;
    // Challenges count here whether open to a player or not, and the sum is capped so that it
    // cannot overflow.
    for (const ChampionChallenge& challenge : ChampionChallenges(data)) total = CappedSum(total, challenge.highest);
    return total;
}

} // namespace nd::service
