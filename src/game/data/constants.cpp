/*
 * Holds the game's shared tables on unlocks and stars, and the few lookups that go with them. The
 * stars' display names start from the enum's own names and are overwritten in place when
 * UpdateActorsNames receives newer ones, so readers of the map see whichever came last.
 */
#include "game/data/constants.h"

#include "base/json.h"
#include "base/package.h"
#include "base/text.h"

namespace QovGameLogic {
namespace {

/// They stand in until the title data brings the full names.
std::map<ActorList, std::string> BuiltInStarNames() {
    std::map<ActorList, std::string> names;
    for (const ActorList star : EnumValues<ActorList>()) {
        // Only playable stars get an entry, and UpdateActorsNames adds none, so a lookup has to
        // allow for a missing star.
        if (protocol::IsPlayableStar(star)) names[star] = Replace(EnumName(star), "_", " ");
    }
    return names;
}

} // namespace

const Constants::UnlockContentStruct Constants::ChampionStruct = {"CHAMPIONS MODE", "StarRoad_UnlockedTitle",
                                                                  "StarRoad_UnlockedDescription",
                                                                  "StarRoad_LockedTitle", "StarRoad_LockedDescription"};

const Constants::UnlockContentStruct Constants::TournamentStruct = {
    "TOURNAMENT MODE", "Tournament_UnlockedTitle", "Tournament_UnlockedDescription", "Tournament_LockedTitle",
    "Tournament_LockedDescription"};

// Copies ChampionStruct, so it must stay below it: objects in one source file are initialised from
// top to bottom.
const std::map<int, Constants::UnlockContentStruct> Constants::UNLOCK_CONTENT_BY_LEVEL = {
    {ChampionsLevel, ChampionStruct}};

const std::vector<ActorList> Constants::NotEnableToTry = {ActorList::Dravik, ActorList::Kesselo, ActorList::Varsko,
                                                          ActorList::Estevor};

std::map<ActorList, std::string> Constants::ACTOR_TO_STRING = BuiltInStarNames();
/// The title data renames them.
const StartState actorNamesAtStart{Constants::ACTOR_TO_STRING};

int Constants::DailyGoalsLevel() {
    constexpr int Unreachable = 1000;
    // Checked on each call, ahead of the level that is read from the package once and then kept,
    // so closing the goals takes effect at once.
    if (dailyGoalsClosed) return Unreachable;
    static const int level = Package::ReadJson("service/tuning.json")["dailyGoalsLevel"].AsInt(Unreachable);
    return level;
}

SpritePtr Constants::GetActor2DSprite(ActorList actor) {
    // The path keeps the enum name's underscores, unlike the display name, so renaming an
    // enumerator also changes which picture is loaded.
    return Sprites::Load("Actor_image/" + ToLower(EnumName(actor)));
}

void Constants::UpdateActorsNames(std::string_view actors) {
    // Text that does not parse counts as an empty Json, and the names stay as they are.
    const Json bundles = Json::TryParse(actors).value_or(Json());
    for (const Json& bundle : bundles.Items()) {
        const auto entry = ACTOR_TO_STRING.find(static_cast<ActorList>(bundle["Id"].AsInt()));
        // Ids without an entry are skipped, and a bundle with no name keeps the current one.
        if (entry != ACTOR_TO_STRING.end()) entry->second = bundle["Name"].AsString(entry->second);
    }
}

} // namespace QovGameLogic
