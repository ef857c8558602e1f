/*
 * Writes the champion road into the package, one file for each challenge and one for each stage. A
 * challenge's top score is what a run of nothing but Perfects would earn, and its three star
 * thresholds are shares of that score. Movement counts come from the packaged tricks, so they have
 * to be read before the first challenge is made. The road itself also goes into the tables, in an
 * earlier stage.
 */
#include "base/text.h"
#include "derivation.h"
#include "protocol/bot_challenges.h"
#include "protocol/multipliers.h"

namespace nd::content {

namespace {

using MovementCounts = std::map<int, int>;

MovementCounts CountMovements(const Workshop& workshop) {
    MovementCounts counts;
    const Json index = workshop.ReadPackaged("Tricks/trickPathList.json");
    for (const Json& path : index["trickPathList"].Items()) {
        const Json record = workshop.ReadPackaged("Tricks" + path.Text());
        const int id = record["id"].AsInt();
        // Only the number of points matters here, one for each movement, so the unlock level
        // passed in is a plain 0.
        counts[id] = static_cast<int>(protocol::BotChallenges::Trick::Read(record, 0).points.size());
    }
    return counts;
}

/// The sum of the multipliers of a run in which every movement is Perfect.
int PerfectRunWeight(const Json& tricks, const MovementCounts& counts) {
    const protocol::Multipliers multipliers;
    int weight = 0;
    int streak = 0;
    for (const Json& trick : tricks.Items()) {
        if (!counts.contains(trick.AsInt())) throw std::runtime_error(Format("There is no trick {}", trick.AsInt()));
        // The streak is not reset between tricks: tricks of 3 and 2 movements use the multipliers
        // for streaks 0 to 4, so the order of the tricks does not change the sum.
        for (int left = counts.at(trick.AsInt()); left > 0; --left) weight += multipliers.ForPerfect(streak++);
    }
    return weight;
}

Json MakeChallenge(int id, const Json& challenge, const Json& stage, const Json& shares, const MovementCounts& counts) {
    const int maxPoints = stage["pointsPerMovement"].AsInt() * PerfectRunWeight(challenge["tricks"], counts);
    Json record = Json::Object();
    record.Set("difficultyLevel", stage["difficulty"]).Set("Id", id).Set("TrickID", challenge["tricks"]);
    record.Set("location", stage["location"]).Set("TutorialToCall", challenge["lesson"]);
    record.Set("maxPoints", maxPoints).Set("perMovementPoints", stage["pointsPerMovement"]);

    constexpr int Rounding = 10;
    int star = 0;
    for (const std::string prefix : {"oneStar", "twoStar", "threeStar"}) {
        // Rounds down to a multiple of ten: half of 1234 is 617, which becomes 610. The percentage
        // is then taken from the rounded points, 610 / 1234 or about 0.494, so that the two values
        // agree.
        const int points = static_cast<int>(FromJson<double>(shares[star++]) * maxPoints) / Rounding * Rounding;
        record.Set(prefix + "Points", points).Set(prefix + "Percentage", static_cast<double>(points) / maxPoints);
    }
    return record;
}

/// Challenges are numbered in the order of the file, and saves go by those numbers: add new ones at the end.
void WriteChampions(Workshop& workshop) {
    const Json road = workshop.Read("champions/road.json");
    const MovementCounts counts = CountMovements(workshop);
    // Runs on across stages. A stage's file name starts with the id of its first challenge in
    // three digits: after 12 challenges, 1013 loses its leading 1 and gives "013". That keeps
    // names in road order up to id 999.
    int lastId = 0;
    for (const Json& stage : road["stages"].Items()) {
        // The game lists the stages in the order of their names.
        const std::string name = Format("{}_{}", ToText(1000 + lastId + 1).substr(1), stage["star"].AsString());
        Json ids = Json::Array();
        for (const Json& challenge : stage["challenges"].Items()) {
            const Json& shares = road["starShares"][stage["difficulty"].AsString()];
            ids.Add(++lastId);
            workshop.Write(Format("Offline/Champion/{}", lastId),
                           MakeChallenge(lastId, challenge, stage, shares, counts).Dump());
        }
        Json record = Json::Object();
        record.Set("Actor", stage["star"]).Set("ActorSkin", stage["skin"]).Set("Stars", stage["starsToOpen"]);
        record.Set("Tricks", ids).Set("location", stage["location"]);
        workshop.Write("Offline/ChampionStage/" + name, record.Dump());
    }
}

/// The service bounds the champion scores that it is told by the challenges' tricks and points.
void AddChampionRoad(Workshop& workshop) {
    workshop.data.tables.Set("champion_road", workshop.Read("champions/road.json"));
}

const Derivation champions{"champions", Stage::Files, WriteChampions};
// Must come after the Sources stage, which replaces all the tables, and before the Files stage,
// which writes them out.
const Derivation championRoad{"champion road", Stage::Items, AddChampionRoad};

} // namespace
} // namespace nd::content
