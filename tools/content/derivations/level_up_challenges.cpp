/*
 * Makes the runs that players and stars must beat to rise a level, and adds them to the title
 * data. The level is turned into a progress from 0 to 1, which sets how many tricks a run has and
 * how well they are played. Generators are seeded from the level alone, so a build repeats its
 * runs and a new level does not disturb the draws of the others.
 */
#include "base/random.h"
#include "derivation.h"

namespace nd::content {

namespace {

using service::TrickFacts;

// These numbers go into the title data as they are, so they must not be renumbered.
enum Grade { Perfect = 1, Excelent = 2, Good = 3 };

/// How a star plays, from the first challenge to the last (content/service/level_up_challenges.json).
struct Difficulty {
    // In each pair the first value holds at progress 0 and the second at progress 1.
    std::array<float, 2> tricks{};
    std::array<float, 2> perfectShare{};
    std::array<float, 2> goodShare{};
    /// The player level at which the last values are reached.
    int hardestLevel = 1;
    int runsPerStarLevel = 1;
    ND_FIELDS(tricks, perfectShare, goodShare, hardestLevel, runsPerStarLevel)
};

struct Run {
    std::vector<int> tricks;
    /// One for each movement.
    std::vector<int> grades;
};

float Between(const std::array<float, 2>& ends, float progress) {
    return std::lerp(ends[0], ends[1], progress);
}

/// Exact shares and not chances, so that no level is harder than the next by luck.
std::vector<int> MakeGrades(int movements, const Difficulty& difficulty, float progress, Random& random) {
    std::vector<int> grades(std::lround(movements * Between(difficulty.perfectShare, progress)), Perfect);
    grades.resize(grades.size() + std::lround(movements * Between(difficulty.goodShare, progress)), Good);
    // Whatever is left becomes Excelent, and the length always ends up right. With 5 movements and
    // both shares at 0.5, each share rounds to 3; this cuts the 6 grades to 5, which leaves 3
    // Perfect and 2 Good.
    grades.resize(movements, Excelent);
    random.Shuffle(grades);
    return grades;
}

// Takes the tricks by value, because it filters, shuffles and cuts its own copy.
Run MakeRun(std::vector<TrickFacts> tricks, const Difficulty& difficulty, int level, Random& random) {
    // With hardestLevel 21, level 1 gives 0, level 11 gives 0.5, and level 21 or more gives 1.
    const float progress =
        std::min(1.0f, static_cast<float>(level - 1) / static_cast<float>(difficulty.hardestLevel - 1));
    std::erase_if(tricks,
                  [&](const TrickFacts& trick) { return trick.local || trick.IsStar() || trick.unlockLevel > level; });
    random.Shuffle(tricks);
    tricks.resize(std::min<std::size_t>(tricks.size(), std::lround(Between(difficulty.tricks, progress))));
    // Common tricks come first. A stable sort keeps the shuffled order among tricks of equal
    // rarity.
    std::ranges::stable_sort(tricks, {}, &TrickFacts::rarity);

    Run run;
    int movements = 0;
    for (const TrickFacts& trick : tricks) {
        run.tricks.push_back(trick.id);
        movements += trick.movementCount;
    }
    run.grades = MakeGrades(movements, difficulty, progress, random);
    return run;
}

void AddPlayerChallenges(service::GameDataFile& data, const Difficulty& difficulty) {
    const int levels = static_cast<int>(data.titleData["playerProgression"].Size());
    for (int level = 1; level <= levels; ++level) {
        Random random{static_cast<std::uint64_t>(level)};
        const Run run = MakeRun(data.tricks, difficulty, level, random);
        data.titleData.Edit("playerLevelUpChallenge")
            .Add(Json::Object({{"Level", level}, {"Trick", ToJson(run.tricks)}, {"Mementos", ToJson(run.grades)}}));
    }
}

void AddStarChallenges(service::GameDataFile& data, const Difficulty& difficulty) {
    const int topLevel = data.tables["tuning"]["topCardLevel"].AsInt();
    for (int level = 2; level <= topLevel; ++level) {
        // The complement keeps a star level from sharing its seed with the player level of the
        // same number.
        Random random{~static_cast<std::uint64_t>(level)};
        Json entry = Json::Object({{"Level", level}});
        for (int i = 0; i < difficulty.runsPerStarLevel; ++i) {
            // Spreads the star levels over the player levels: with hardestLevel 20 and topLevel
            // 11, level 2 plays like player level 2 and level 11 like 20.
            const int playerLevel = difficulty.hardestLevel * (level - 1) / (topLevel - 1);
            const Run run = MakeRun(data.tricks, difficulty, playerLevel, random);
            entry.Edit("Trick").Add(ToJson(run.tricks));
            entry.Edit("Mementos").Add(ToJson(run.grades));
        }
        data.titleData.Edit("starLevelUpChallenge").Add(std::move(entry));
    }
}

void AddLevelUpChallenges(Workshop& workshop) {
    const auto difficulty = FromJson<Difficulty>(workshop.data.tables["level_up_challenges"]);
    AddPlayerChallenges(workshop.data, difficulty);
    AddStarChallenges(workshop.data, difficulty);
}

const Derivation levelUpChallenges{"level-up challenges", Stage::Rules, AddLevelUpChallenges};

} // namespace
} // namespace nd::content
