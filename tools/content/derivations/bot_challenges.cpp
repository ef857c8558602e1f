/*
 * Fills a BotChallenges with tricks, wardrobe and arenas, then lets it generate the runs that the
 * package carries. Tricks and cosmetics come from what the Items stage left in the workshop. A
 * callback receives each finished run, writes it to the package and keeps its id, score and tricks
 * in the workshop's data.
 */
#include "protocol/bot_challenges.h"

#include "base/text.h"
#include "derivation.h"

namespace nd::content {

namespace {

using protocol::BotChallenges;

/// Any number will do; a fixed one gives every build the same bots.
constexpr std::uint64_t Seed = 2027;
// Has to stay below the count of numbers that MakeNames can draw, or its loop would not end.
constexpr int NumberedNamesEach = 6;

std::vector<std::string> MakeNames(const Json& rivals, Random& random) {
    std::set<std::string> names;
    for (const Json& first : rivals["firstNames"].Items()) {
        for (const Json& nickname : rivals["nicknames"].Items()) names.insert(Format("{} {}", first, nickname));
        // Counted from the present size, because the set swallows repeats: with 20 names in it the
        // loop draws until there are 26, and a number drawn twice is simply drawn again.
        const std::size_t wanted = names.size() + NumberedNamesEach;
        while (names.size() < wanted) names.insert(Format("{}{}", first, random.Range(7, 100)));
    }
    return {names.begin(), names.end()};
}

void AddTricks(BotChallenges& bots, const Workshop& workshop) {
    const auto stars = FromJson<std::set<protocol::ActorList>>(workshop.data.titleData["starChallengeSequence"]);
    const Json index = workshop.ReadPackaged("Tricks/trickPathList.json");
    for (const Json& path : index["trickPathList"].Items()) {
        const Json record = workshop.ReadPackaged("Tricks" + path.Text());
        const auto facts = std::ranges::find(workshop.data.tricks, record["id"].AsInt(), &service::TrickFacts::id);
        // Bots leave out local tricks, and the tricks of stars that the star challenges do not
        // use.
        if (facts->local || (facts->IsStar() && !stars.contains(facts->star))) continue;
        bots.tricks.push_back(BotChallenges::Trick::Read(record, facts->unlockLevel));
    }
}

void AddWardrobe(BotChallenges& bots, const Workshop& workshop) {
    for (const service::CosmeticFacts& item : workshop.data.cosmetics) {
        if (item.id == "Ball") bots.ballSkins = item.skins;
        if (item.id == "TShirt_Clubs") bots.shirtSkins = item.skins;
        if (item.kind != "Hair") continue;
        // The two tests overlap on purpose: hair marked "both", which is also what an item without
        // a gender gets, lands in both lists.
        if (item.gender != "female") bots.maleHair[item.id] = item.skins;
        if (item.gender != "male") bots.femaleHair[item.id] = item.skins;
    }
}

/// The bots play where the service's rivals do.
void AddArenas(BotChallenges& bots, const Workshop& workshop) {
    bots.arenas = FromJson<std::vector<std::string>>(workshop.data.tables["rivals"]["challenges"]["arenas"]);
    const Json locations = workshop.Read("locations.json");
    for (const std::string& arena : bots.arenas) {
        if (std::ranges::none_of(locations.Items(), [&](const Json& place) { return place["id"].Text() == arena; }))
            throw std::runtime_error(Format("service/rivals.json plays in {}, which is not in locations.json", arena));
    }
}

void KeepRun(Workshop& workshop, const Json& challenge) {
    workshop.data.packagedRivals.push_back({.id = challenge["_id"]["$oid"].AsString(),
                                            .score = challenge["challenger"]["score"].AsInt(),
                                            .tricks = FromJson<std::vector<int>>(challenge["tricklist"])});
}

/// Written a stage early, because the service keeps every run to check the results against it.
void WriteBotChallenges(Workshop& workshop) {
    BotChallenges bots;
    AddTricks(bots, workshop);
    AddWardrobe(bots, workshop);
    AddArenas(bots, workshop);
    // Names and runs draw from this one generator, names first. Adding a first name therefore
    // changes the runs as well.
    Random random{Seed};
    const std::vector<std::string> names = MakeNames(workshop.data.tables["rivals"], random);
    workshop.Write("randomNames.qov", Join(names, ","));
    bots.GenerateAll(names, random, [&](const std::string& path, const Json& challenge) {
        workshop.Write(path, challenge.Dump());
        KeepRun(workshop, challenge);
    });
}

// Needs the facts that the cards and cosmetics derivations collect in the Items stage, so it
// cannot run earlier.
const Derivation botChallenges{"bot challenges", Stage::Rules, WriteBotChallenges};

} // namespace
} // namespace nd::content
