/*
 * Makes up a run movement by movement: DrawGrade picks a grade from the skill, and PlayRun turns
 * it into points by the card level and the streak of perfects so far. A deck matches tricks to
 * levels by index, which AtOwnLevels keeps in step. All chance comes from the Random that the
 * caller passes in.
 */
#include "service/rules/rival_runs.h"

#include <algorithm>
#include <cmath>

#include "protocol/multipliers.h"

namespace nd::service {

namespace {

// The values go into the run's grades as plain numbers, so their order matters: a perfect is
// stored as 1.
enum Grade { Miss, Perfect, Excelent, Good };

// Each chance applies to what the one before left over: at skill 0.5 a miss takes 10.5%, and a
// perfect 47.5% of the rest, about 42.5% in all.
Grade DrawGrade(float skill, Random& random) {
    if (random.Chance(std::lerp(0.2f, 0.01f, skill))) return Miss;
    if (random.Chance(std::lerp(0.05f, 0.9f, skill))) return Perfect;
    return random.Chance(std::lerp(0.35f, 0.8f, skill)) ? Excelent : Good;
}

int AtOrLast(const auto& values, int index) {
    // The list must not be empty. With five entries, level 9 reads the last one.
    return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}

int MultiplierOf(Grade grade, int streak) {
    static const protocol::Multipliers multipliers;
    if (grade == Perfect) return multipliers.ForPerfect(streak);
    return grade == Excelent ? multipliers.excelentMultiplier : grade == Good ? multipliers.goodMultiplier : 0;
}

} // namespace

RivalRun PlayRun(const GameData& data, const Deck& deck, float skill, Random& random) {
    RivalRun run;
    int streak = 0;
    for (std::size_t slot = 0; slot < deck.tricks.size(); ++slot) {
        const TrickFacts* trick = data.FindTrick(deck.tricks[slot]);
        if (!trick) continue;
        const int level = slot < deck.levels.size() ? deck.levels[slot] : 1;
        for (const std::vector<int>& points : trick->points) {
            const Grade grade = DrawGrade(skill, random);
            run.grades.push_back(grade);
            run.score += AtOrLast(points, level) * MultiplierOf(grade, streak);
            // Raised only after scoring, so the first perfect counts with a streak of 0, and
            // carried over from one trick to the next.
            streak = grade == Perfect ? streak + 1 : 0;
        }
    }
    return run;
}

std::vector<int> DrawTricks(const GameData& data, int playerLevel, int count, Random& random) {
    std::vector<int> tricks;
    for (const TrickFacts& trick : data.File().tricks) {
        if (!trick.local && !trick.IsStar() && trick.unlockLevel <= playerLevel) tricks.push_back(trick.id);
    }
    random.Shuffle(tricks);
    tricks.resize(std::min<std::size_t>(tricks.size(), count));
    return tricks;
}

Deck AtOwnLevels(const Player& player, std::vector<int> tricks) {
    Deck deck{.tricks = std::move(tricks)};
    for (const int trick : deck.tricks) {
        const std::optional<StoredItem> card = player.Item(std::to_string(trick));
        deck.levels.push_back(card ? std::max(card->level, 1) : 1);
    }
    return deck;
}

} // namespace nd::service
