#include "base/text.h"
#include "protocol/level_up_result.h"
#include "protocol/star_draw.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"

namespace nd::service {

namespace {

using protocol::ActorList;

int CardOf(const GameData& data, ActorList star) {
    if (!IsPlayableStar(star)) return 0;
    const auto card = std::ranges::find(data.File().tricks, star, &TrickFacts::star);
    return card == data.File().tricks.end() ? 0 : card->id;
}

/// The stars that the game draws from at this level: those of the first band of levels that reaches it, or the last.
std::vector<ActorList> DrawnAt(const GameData& data, int level) {
    const Json& table = data.Table("star_groups");
    const std::vector<Json>& bands = table["bands"].Items();
    if (bands.empty()) return {};
    const auto band = std::ranges::find_if(bands, [&](const Json& each) { return each["MaxLevel"].AsInt() >= level; });
    std::vector<ActorList> stars;
    for (const Json& group : (band == bands.end() ? bands.back() : *band)["StarGroups"].Items()) {
        for (const auto star : FromJson<std::vector<ActorList>>(table["groups"][group.Text()])) stars.push_back(star);
    }
    return stars;
}

/// The stars that a level's challenge can be against: its fixed star, or else a drawn one, or one of the first in
/// "starChallengeSequence", which stand in for a draw that gave none. The draw itself is the game's, and a draw
/// again for a video never reaches the service.
std::vector<int> ChallengeableStars(const GameData& data, int level) {
    const auto fixed = TryFromJson<std::vector<int>>(data.TitleData("gameSettings")["LevelUpActorSequence"]);
    if (fixed && level >= 1 && level <= std::ssize(*fixed)) {
        if (const int card = CardOf(data, static_cast<ActorList>((*fixed)[level - 1])); card != 0) return {card};
    }
    std::vector<int> stars;
    for (const ActorList star : DrawnAt(data, level)) stars.push_back(CardOf(data, star));
    int standIns = 0;
    for (const Json& name : data.TitleData("starChallengeSequence").Items()) {
        const int card = CardOf(data, ParseEnum<ActorList>(name.Text()).value_or(ActorList::Default));
        if (card != 0 && standIns++ < protocol::StarDrawChoices) stars.push_back(card);
    }
    std::erase(stars, 0);
    return stars;
}

/// Unlocks the star, or raises it while it has a level left to gain.
protocol::PlayerLevelUpActorResult WinStar(Call& call, int trickId) {
    const std::string itemId = std::to_string(trickId);
    std::optional<StoredItem> card = call.player.Item(itemId);
    if (!card) {
        GrantItem(call.player, itemId);
        return {.ActorId = trickId, .ActorNewLevel = 1};
    }
    const bool rises = card->level < call.data.Tuned().topCardLevel;
    if (rises) {
        ++card->level;
        call.player.SetItem(*card);
    }
    return {.ActorId = trickId, .LevelUp = rises, .ActorNewLevel = card->level};
}

/// The match is never reported, so the full experience bar is what pays for the level, and what refuses a repeat; at
/// the first levels the lesson that stands in for the challenge comes once the bar is full too. The star is one that
/// the level's challenge can be against, or none. Past the end of the level table, levels go on at its last row.
protocol::PlayerLevelUpResult PlayerLevelUp(Call& call, const Argument& argument) {
    const int trickId = argument["actorItemId"].Int(0, INT32_MAX);
    const TrickFacts* trick = call.data.FindTrick(trickId);
    if (trickId != 0 && !(trick && trick->IsStar())) argument["actorItemId"].Reject("is not a star's trick");
    const std::string mode = argument["trainingMode"].OneOf({"commonTraining"});
    const protocol::Rewardbag* bag = call.data.FindBag(argument["trainingType"].OneOf({"levelUp"}));
    if (!bag) argument["trainingType"].Reject("is not a bag");

    protocol::ProfileRecord profile = call.player.Profile();
    if (profile.xp < call.data.Level(profile.level).xp)
        argument.Reject("comes before the level's experience is gathered");
    if (trickId != 0 && std::ranges::count(ChallengeableStars(call.data, profile.level), trickId) == 0)
        argument["actorItemId"].Reject(Format("is no star that the challenge of level {} is against", profile.level));

    ++profile.level;
    profile.xp = 0;
    profile.randomizedActor = EnumName(ActorList::Default);
    profile.randomizedCount = protocol::NoStarDraws;
    call.player.SetProfile(profile);

    protocol::PlayerLevelUpResult result;
    result.Progress = call.player.Progress();
    if (trickId != 0) result.ActorResult = WinStar(call, trickId);
    result.BagResult = GrantBag(call.player, *bag, mode);
    return result;
}

/// The first draw for a level is free, because merely opening the challenge makes it.
protocol::RandomizeResult PayActorRandomizeCost(Call& call, const Argument& argument) {
    const auto star = argument["randomizedActor"].Enum<ActorList>();
    if (!IsPlayableStar(star)) argument["randomizedActor"].Reject("is not a star");

    protocol::ProfileRecord profile = call.player.Profile();
    const ActorList stored = ParseEnum<ActorList>(profile.randomizedActor).value_or(ActorList::Default);
    const bool isFirst = stored == ActorList::Default;
    const int cost = isFirst ? 0 : protocol::StarDrawPrice(profile.randomizedCount);
    if (!call.player.TrySpend(protocol::Currency::Gems, cost))
        return {.randomizedCount = profile.randomizedCount, .randomizedActor = stored};

    profile.randomizedActor = EnumName(star);
    profile.randomizedCount = isFirst ? 1 : profile.randomizedCount + 1;
    call.player.SetProfile(profile);
    return {{}, protocol::RandomizeStatus::Success, cost, profile.randomizedCount, star};
}

const ServerFunction playerLevelUp{
    protocol::functions::PlayerLevelUp, PlayerLevelUp,
    R"({"actorItemId": 195, "trainingMode": "commonTraining", "trainingType": "levelUp"})"};
const ServerFunction payActorRandomizeCost{protocol::functions::PayActorRandomizeCost, PayActorRandomizeCost,
                                           R"({"randomizedActor": 30, "chargeKey": "1767000000000-2"})"};

} // namespace
} // namespace nd::service
