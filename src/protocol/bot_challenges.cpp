/*
 * Makes up bot opponents as finished JSON challenges without simulating any play. A file's level
 * first becomes a generation, the one number that steers the choice of tricks, card levels, grades
 * and score. The tricks are chosen and put in order, then every movement starts as Good and some
 * are raised or dropped, with the score adjusted alongside. One Random runs through all of it, so
 * the order of the draws decides what a given random sequence yields.
 */
#include "protocol/bot_challenges.h"

#include <stdexcept>

#include "base/log.h"
#include "base/record.h"
#include "base/text.h"

namespace nd::protocol {
namespace {

using Trick = BotChallenges::Trick;

enum Grade { OutOfRange = 0, Excelent = 2, Good = 3 };

constexpr const char* BotAccountId = "B07B07B07B07B07B";
constexpr std::size_t TricksPerChallenge = 4;
constexpr float MAX_GREATS = 9;

struct Run {
    // Runs parallel to points, one entry for each movement of all the tricks in play order; the
    // showpiece bounds index both, with the end excluded.
    std::vector<int> grades;
    /// What each movement is worth when it is Good.
    std::vector<int> points;
    /// A bot never drops these movements: those of its last legendary trick.
    int showpieceBegin = 0, showpieceEnd = 0;
    int score = 0;
};

/// The first levels are a step easier than their number says.
int GenerationOf(int level) {
    // Levels 1 to 4 become generations 0 to 3 and level 5 becomes 5, so no level yields generation
    // 4.
    return level <= 4 ? level - 1 : level;
}

int CountMisses(int generation, int movements, Random& random) {
    // The result is cut to a whole number: past generation 3, 19 movements give 0.95, hence no
    // miss, and 20 give 1.
    const float share = generation <= 3 ? random.Range(0.1f, 0.6f) : 0.05f;
    return static_cast<int>(share * static_cast<float>(movements));
}

int CountGreats(int generation, int movements) {
    if (generation < 4) return 0;
    const float total = static_cast<float>(movements);
    // For 16 movements, generation 5 gives 1 + 0.4 * 16 = 7.4, cut to 7, and generation 9 gives
    // 13; from 10 on the share stays at 0.9, here 14.
    if (generation >= 10) return static_cast<int>(MAX_GREATS / 10 * total);
    return static_cast<int>(1 + (static_cast<float>(generation) - 10 + MAX_GREATS) / 10 * total);
}

int DrawCardLevel(int generation, Random& random) {
    const int top = generation < 36 ? generation / 4 + 1 : 9;
    // Generation 10 has top 3 and least 2, generation 50 has 9 and 7. Below generation 4 both are
    // 1.
    const int least = std::min(top > generation / 8 ? generation / 8 + 1 : top - 1, 8);
    return random.Range(least, top);
}

Run PlayAllGood(const std::vector<Trick>& tricks, int generation, Random& random) {
    Run run;
    for (const Trick& trick : tricks) {
        const int begin = static_cast<int>(run.grades.size());
        const int cardLevel = DrawCardLevel(generation, random);
        for (const std::vector<int>& byLevel : trick.points) {
            run.grades.push_back(Good);
            // Throws when a movement lists no points for the drawn card level.
            run.points.push_back(byLevel.at(cardLevel));
            run.score += run.points.back();
        }
        if (!trick.isLegendary) continue;
        run.showpieceBegin = begin;
        run.showpieceEnd = static_cast<int>(run.grades.size());
    }
    return run;
}

Run Play(const std::vector<Trick>& tricks, int generation, Random& random) {
    Run run = PlayAllGood(tricks, generation, random);
    const int movements = static_cast<int>(run.grades.size());
    // Both loops draw positions from 1 up, so the first movement stays Good, and a run of fewer
    // than two has nothing to draw from.
    if (movements < 2) return run;
    const int greats = CountGreats(generation, movements), misses = CountMisses(generation, movements, random);
    Log::Info(Format("Erros: {} / total moves with erros: {} / Total greats{}", misses, movements, greats));
    for (int left = greats; left > 0; --left) {
        const int position = random.Range(1, movements);
        run.grades[position] = Excelent;
        // The Good is already counted, so one draw lifts a 10-point movement to 30.
        run.score += 2 * run.points[position];
    }
    for (int left = misses; left > 0; --left) {
        const int position = random.Range(1, movements);
        // Greats come first, so a miss strikes only a movement that is still Good and has added
        // its points just once. An attempt that lands elsewhere is spent, so a run may have fewer
        // misses than were counted.
        if (run.grades[position] != Good || (position >= run.showpieceBegin && position < run.showpieceEnd)) continue;
        run.grades[position] = OutOfRange;
        run.score -= run.points[position];
    }
    if (generation < 2) run.score = run.score * 3 / 4;
    return run;
}

std::string ChooseHair(const BotChallenges::HairTable& table, Random& random) {
    if (table.empty()) throw std::runtime_error("there is no hair for the bots");
    // The drawn number must stay below the table's size, or the iterator would reach the end and
    // could not be dereferenced.
    const auto& [id, skins] = *std::next(table.begin(), random.Range(0, static_cast<int>(table.size())));
    return id + ":" + random.Pick(skins);
}

std::string CleanName(const std::string& name) {
    return Replace(Replace(Replace(name, "\\", ""), "//", ""), "\"", "");
}

} // namespace

Trick Trick::Read(const Json& record, int unlockLevel) {
    // Star and Legendary share the value 3 but are compared with different fields, type and
    // rarity.
    enum { Juggle = 0, Star = 3, NoType = 4, Legendary = 3 };
    const int type = record["type"].AsInt();
    Trick trick{.id = record["id"].AsInt(),
                .unlockLevel = unlockLevel,
                .isJuggle = type == Juggle || type == NoType,
                .isStar = type == Star,
                .isLegendary = record["rarity"].AsInt() == Legendary};
    for (const Json& movement : record["movementList"].Items()) {
        // A stall without a count of steps has three, as the game reads it.
        constexpr int StallMovement = 1, StallSteps = 3;
        const bool isStall = movement["type"].AsInt() == StallMovement;
        trick.hits.push_back(isStall ? (movement.Has("steps") ? movement["steps"].AsInt() : StallSteps) : 1);
        std::vector<int>& byLevel = trick.points.emplace_back();
        for (const Json& entry : movement["rewardPointList"].Items()) byLevel.push_back(entry["points"].AsInt());
    }
    return trick;
}

std::string BotChallenges::Path(int level, int number) {
    return Format("challenges/level_{}/challenge_{}.json", level, number);
}

void BotChallenges::GenerateAll(std::vector<std::string> names, Random& random,
                                const std::function<void(const std::string&, const Json&)>& write) const {
    // Checked before the first write, so a short list leaves no partial set: 50 levels of 20 need
    // 1000 names.
    if (names.size() < std::size_t{HOW_MANY_LEVELS} * CHALLENGES_PER_LEVEL)
        throw std::runtime_error("there are too few bot names");
    random.Shuffle(names);
    auto name = names.begin();
    for (int level = 1; level <= HOW_MANY_LEVELS; ++level) {
        for (int number = 0; number < CHALLENGES_PER_LEVEL; ++number)
            write(Path(level, number), Generate(level, number, *name++, random));
    }
}

Json BotChallenges::Generate(int level, int number, const std::string& name, Random& random) const {
    const int generation = GenerationOf(level);
    const std::vector<Trick> chosen = ChooseTricks(generation, random);
    // Must get the tricks in the order in which ids lists them, as the grades carry no trick ids
    // of their own.
    const Run run = Play(chosen, generation, random);
    const std::string look = ChooseLook(random);
    Json ids = Json::Array();
    for (const Trick& trick : chosen) ids.Add(trick.id);

    const Json challenger = Json::Object({{"name", CleanName(name)},
                                          {"backendId", BotAccountId},
                                          {"level", generation + 1},
                                          {"avatar", Format("{}{}/{}", PictureFolder, level, number)},
                                          {"actor", Json::Object({{"customization", look}})},
                                          {"tricklevel", nullptr},
                                          {"mementos", ToJson(run.grades)},
                                          {"score", run.score},
                                          {"reputation", 100 * (generation + 1) + random.Range(0, 100)},
                                          {"charaterPrefab", nullptr}});
    return Json::Object({{"_id", Json::Object({{"$oid", random.Guid()}})},
                         {"ObjectID", nullptr},
                         {"challenger", challenger},
                         {"challenged", nullptr},
                         {"tricklist", ids},
                         {"arena", random.Pick(arenas)},
                         {"read", false},
                         {"cloneCount", 1},
                         {"status", 0},
                         {"friend", false}});
}

std::vector<Trick> BotChallenges::ChooseTricks(int generation, Random& random) const {
    const bool jugglesOnly = generation < 2;
    std::vector<const Trick*> pool, stars;
    for (const Trick& trick : tricks) {
        // Generation 0 still reaches unlock level 2, as generation 1 does; generation 5 reaches 6.
        if (trick.unlockLevel > std::max(generation + 1, 2)) continue;
        if (trick.isStar) {
            stars.push_back(&trick);
        } else if (trick.isJuggle || !jugglesOnly) {
            pool.push_back(&trick);
        }
    }
    std::vector<Trick> chosen;
    // A trick repeats only once the whole pool has been used: three tricks give all three and then
    // one again. With an empty pool the loop would never end without the first test.
    while (!pool.empty() && chosen.size() < TricksPerChallenge) {
        random.Shuffle(pool);
        for (std::size_t i = 0; i < pool.size() && chosen.size() < TricksPerChallenge; ++i) chosen.push_back(*pool[i]);
    }
    // Comes on top of the others from level 2 on, even where the pool holds juggles alone.
    if (generation > 0 && !stars.empty()) chosen.push_back(*random.Pick(stars));
    // Without this the star would always come last.
    random.Shuffle(chosen);
    return chosen;
}

std::string BotChallenges::ChooseLook(Random& random) const {
    // Both are drawn whatever the gender turns out to be, so either table being empty throws.
    const std::string male = ChooseHair(maleHair, random), female = ChooseHair(femaleHair, random);
    const std::string ball = "Ball:" + random.Pick(ballSkins), shirt = "TShirt_Clubs:" + random.Pick(shirtSkins);
    return RandomStarterLook(random, male, female, ball, shirt);
}

std::string RandomStarterLook(Random& random, const std::string& maleHair, const std::string& femaleHair,
                              const std::string& ball, const std::string& shirt) {
    constexpr std::array Eyes{"0", "d", "n", "o"};
    // Drawn once and kept, because the gender and the hair must agree.
    const bool male = random.Chance(0.5);
    return Format(
        "{0},{1},Eye:{2},NormalHead:R,NormalBody:K,{3},{4},Shorts_Colored:l,N,Sneakers:r,N,N,N,N,N,N,"
        "CelebrationOruvo:None,N,N,N",
        male ? "Male" : "Female", male ? maleHair : femaleHair, random.Pick(Eyes), ball, shirt);
}

} // namespace nd::protocol
