/*
 * Turns the weekly_event table, which holds a list of stars and one ladder of prizes, into a full
 * challenge for each star, and then writes each challenge to its own file. The two steps are
 * registered for different stages and share only the table: the second reads the expanded form
 * that the first puts there, so the expansion has to run before the files are written.
 */
#include "protocol/weekly_event.h"
#include "base/text.h"
#include "derivation.h"

namespace nd::content {

namespace {

using protocol::ActorList;
using protocol::WeeklyChallenge;
using protocol::WeeklyPrize;

bool HasStarCard(const service::GameDataFile& data, ActorList star) {
    return std::ranges::any_of(
        data.tricks, [star](const service::TrickFacts& trick) { return trick.IsStar() && trick.star == star; });
}

// Takes the prizes by value: the star is written into this copy, and the caller's ladder stays as
// it was for the next star.
WeeklyChallenge MakeChallenge(const service::GameDataFile& data, ActorList star, std::vector<WeeklyPrize> prizes) {
    if (!HasStarCard(data, star)) throw std::runtime_error(Format("The weekly star {0} has no card", EnumName(star)));
    const std::string name{EnumName(star)};
    for (WeeklyPrize& prize : prizes) {
        if (prize.prizeType != protocol::WeeklyPrizeType::QovStar) continue;
        prize.prizeActor = star;
        // A sprite that the table gives is kept; only an empty one is derived from the star's
        // name.
        if (prize.PrizeSprite.empty()) prize.PrizeSprite = "Actor_image/" + ToLower(name);
    }
    return {.ActorChallenge = star,
            .LeftImage = "Actor_image/" + ToLower(name),
            .RightImage = "StarRoadStars/" + name,
            .prizes = std::move(prizes)};
}

/// Every week has the same ladder of prizes, and the star card at the top of it is the week's star.
void ExpandChallenges(Workshop& workshop) {
    Json& table = workshop.data.tables.Edit("weekly_event");
    const auto stars = FromJson<std::vector<ActorList>>(table["challenges"]);
    const auto prizes = FromJson<std::vector<WeeklyPrize>>(table["prizes"]);
    // The count is held in two tables, so a star added to one alone stops the build here.
    if (static_cast<int>(stars.size()) != workshop.data.tables["tuning"]["weeklyChallenges"].AsInt()) {
        throw std::runtime_error("The weekly challenges and tuning.json's weeklyChallenges differ");
    }
    std::vector<WeeklyChallenge> challenges;
    for (const ActorList star : stars) challenges.push_back(MakeChallenge(workshop.data, star, prizes));
    table = Json::Object({{"challenges", ToJson(challenges)}});
}

/// The game finds a challenge by its star's name.
void WriteChallenges(Workshop& workshop) {
    const auto challenges = FromJson<std::vector<WeeklyChallenge>>(workshop.data.tables["weekly_event"]["challenges"]);
    for (const WeeklyChallenge& challenge : challenges) {
        // A star listed twice would give the same path twice, which Workshop::Write refuses with
        // an exception.
        workshop.Write(Format("LiveOps/Challenges/{0}", EnumName(challenge.ActorChallenge)), ToJson(challenge).Dump());
    }
}

const Derivation expand{"weekly challenges", Stage::Rules, ExpandChallenges};
const Derivation write{"weekly challenge files", Stage::Files, WriteChallenges};

} // namespace
} // namespace nd::content
