#include "service/rules/rivals.h"

#include "base/text.h"
#include "protocol/statistic.h"
#include "service/data/statistics.h"
#include "service/rules/grants.h"
#include "service/rules/match_bounds.h"
#include "service/rules/new_account.h"

namespace nd::service {

namespace {

struct Population {
    int count = 0;
    int topLevel = 1;
    /// A good match's score at level 1, and what each further level adds.
    int firstScore = 0;
    int scorePerLevel = 0;
    std::vector<std::string> firstNames;
    std::vector<std::string> nicknames;
    ND_FIELDS(count, topLevel, firstScore, scorePerLevel, firstNames, nicknames)

    [[nodiscard]] float GoodScore(int level) const {
        return static_cast<float>(firstScore + scorePerLevel * (level - 1));
    }
};

/// How far a made-up figure strays from its mean either way.
constexpr float Spread = 0.3f;

constexpr std::uint64_t PopulationSeed = 0x5eed;
constexpr int LevelsPerStar = 3;
constexpr double AccessoryChance = 0.25;

int Around(float value, Random& random) {
    return static_cast<int>(value * random.Range(1 - Spread, 1 + Spread));
}

/// Around the value, and never above `highest`.
int AroundAtMost(float value, int highest, Random& random) {
    return Around(std::min(value, static_cast<float>(highest) / (1 + Spread)), random);
}

std::vector<const CosmeticFacts*> Wearable(const GameData& data, std::string_view kind, std::string_view gender) {
    std::vector<const CosmeticFacts*> items;
    for (const CosmeticFacts& item : data.File().cosmetics) {
        const bool fits = item.gender == "both" || item.gender == gender;
        if (item.kind == kind && fits && item.id != "N" && !item.skins.empty()) items.push_back(&item);
    }
    return items;
}

bool IsAccessory(std::string_view kind) {
    return kind == "Hats" || kind == "Glasses" || kind == "BodyCosmetic";
}

void GiveStars(Player& rival, int count, Random& random) {
    std::vector<TrickFacts> stars = rival.Surroundings().data.File().tricks;
    std::erase_if(stars, [](const TrickFacts& trick) { return !IsPlayableStar(trick.star); });
    random.Shuffle(stars);
    stars.resize(std::min<std::size_t>(count, stars.size()));
    for (const TrickFacts& star : stars) GrantItem(rival, std::to_string(star.id));
}

/// The matches that it takes to reach the level, with results to match, each no better than `highest`.
protocol::Statistic MakeCareer(const Context& context, const Population& population, int level, int highest) {
    int experience = 0;
    for (int passed = 1; passed <= level; ++passed) experience += context.data.Level(passed).xp;

    protocol::Statistic career;
    // Whole victories: what is left over from the last one did not win it.
    const int victories = experience / context.data.Tuned().victoryXp;
    career.ChallengeVictories = Around(static_cast<float>(victories), context.random);
    career.TotalChallenges = static_cast<int>(career.ChallengeVictories * context.random.Range(1.2f, 1.8f));
    career.TotalScore =
        career.TotalChallenges * AroundAtMost(population.GoodScore((level + 1) / 2), highest, context.random);
    career.Precision = career.TotalChallenges * context.random.Range(0.55f, 0.9f);
    return career;
}

void GenerateRival(const Context& context, const Population& population, std::string name) {
    Random& random = context.random;
    Player rival{context, CreateAccount(context, {.displayName = std::move(name), .generated = true}).row};

    // Squared, so that most are beginners whom a new player soon overtakes.
    const float talent = random.Value();
    const int level = 1 + static_cast<int>(talent * talent * (population.topLevel - 1));
    // Every score is one that a match of the rival's own deck can make, as a player's quick matches are.
    const int highest = HighestDeckScore(rival);
    const protocol::Statistic career = MakeCareer(context, population, level, highest);
    protocol::ProfileRecord profile;
    profile.level = level;
    profile.xp = random.Range(0, context.data.Level(level).xp);
    profile.reputation = std::floor(career.ChallengeVictories * context.data.Tuned().victoryReputation * 0.7f);
    profile.cosmeticProfile = RandomLook(context.data, random);
    rival.SetProfile(profile);
    rival.SetUserData("statistic", career);
    GiveStars(rival, level / LevelsPerStar, random);

    rival.SetScore(Statistics::TotalScore, career.TotalScore);
    rival.SetScore(Statistics::TotalVictories, career.ChallengeVictories);
    rival.SetScore(Statistics::AllTimeBest, AroundAtMost(population.GoodScore(level), highest, random));
    const int championTotal = HighestChampionTotal(context.data);
    for (const char* board : {Statistics::Champions, Statistics::SpectacleChampions}) {
        rival.SetScore(board, AroundAtMost(population.GoodScore((level + 1) / 2) * level, championTotal, random));
    }
}

} // namespace

std::string RandomLook(const GameData& data, Random& random) {
    const bool female = random.Chance(0.5);
    std::vector<std::string> slots{female ? "Female" : "Male"};
    // Head and body list the same skin tones in the same order.
    const std::uint64_t tone = random.Next();

    // The stores are named after the slots, in their order, after "None" and "Gender".
    for (const std::string_view kind : std::span(protocol::CosmeticStores).subspan(2)) {
        const auto items = Wearable(data, kind, female ? "female" : "male");
        if (items.empty() || (IsAccessory(kind) && !random.Chance(AccessoryChance))) {
            slots.push_back("N");
            continue;
        }
        const CosmeticFacts& item = *random.Pick(items);
        const bool isSkin = kind == "Head" || kind == "Body";
        slots.push_back(item.id + ":" + (isSkin ? item.skins[tone % item.skins.size()] : random.Pick(item.skins)));
    }
    return Join(slots, ",");
}

void GenerateRivals(const Context& outer) {
    Random random{PopulationSeed};
    const Context context{outer.link, outer.data, outer.options, outer.now, random};
    const auto population = FromJson<Population>(context.data.Table("rivals"));

    std::vector<std::string> names;
    for (const std::string& first : population.firstNames) {
        for (const std::string& nickname : population.nicknames) names.push_back(first + " " + nickname);
    }
    random.Shuffle(names);
    names.resize(std::min<std::size_t>(population.count, names.size()));
    for (std::string& name : names) GenerateRival(context, population, std::move(name));
}

void PlayRivalsWeek(const Context& context) {
    Random random{static_cast<std::uint64_t>(WeekNumber(context.now))};
    ScoreTable scores = context.Scores();
    for (const PlayerRow rival : context.Accounts().Generated()) {
        const int best = scores.Get(Statistics::AllTimeBest, rival).value_or(0);
        scores.Set(Statistics::WeeklyBest, rival, static_cast<int>(best * random.Range(0.5f, 1.0f)));
    }
}

} // namespace nd::service
