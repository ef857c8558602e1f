#include "protocol/level_up_result.h"
#include "protocol/star_draw.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"

namespace nd::service {

namespace {

using protocol::ActorList;

/// Up to this level a lesson stands in for the challenge, and may be won before the experience is there.
constexpr int LastLessonLevel = 2;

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

/// The match is never reported, so the full experience bar is what pays for the level, and what refuses a repeat. The
/// star need not be the stored draw: fixed stars and draws for a video never reach the service. Past the end of the
/// level table, levels go on at its last row.
Json PlayerLevelUp(Call& call, const Argument& argument) {
    const int trickId = argument["actorItemId"].Int(0, INT32_MAX);
    const TrickFacts* trick = call.data.FindTrick(trickId);
    if (trickId != 0 && !(trick && trick->IsStar())) argument["actorItemId"].Reject("is not a star's trick");
    const std::string mode = argument["trainingMode"].OneOf({"commonTraining"});
    const protocol::Rewardbag* bag = call.data.FindBag(argument["trainingType"].OneOf({"levelUp"}));
    if (!bag) argument["trainingType"].Reject("is not a bag");

    protocol::ProfileRecord profile = call.player.Profile();
    if (profile.level > LastLessonLevel && profile.xp < call.data.Level(profile.level).xp)
        argument.Reject("comes before the level's experience is gathered");

    ++profile.level;
    profile.xp = 0;
    profile.randomizedActor = EnumName(ActorList::Default);
    profile.randomizedCount = protocol::NoStarDraws;
    call.player.SetProfile(profile);

    protocol::PlayerLevelUpResult result;
    if (trickId != 0) result.ActorResult = WinStar(call, trickId);
    result.BagResult = GrantBag(call.player, *bag, mode);
    return ToJson(result);
}

/// The first draw for a level is free, because merely opening the challenge makes it.
Json PayActorRandomizeCost(Call& call, const Argument& argument) {
    const auto star = argument["randomizedActor"].Enum<ActorList>();
    if (!IsPlayableStar(star)) argument["randomizedActor"].Reject("is not a star");

    protocol::ProfileRecord profile = call.player.Profile();
    const ActorList stored = ParseEnum<ActorList>(profile.randomizedActor).value_or(ActorList::Default);
    const bool isFirst = stored == ActorList::Default;
    const int cost = isFirst ? 0 : protocol::StarDrawPrice(profile.randomizedCount);
    if (!call.player.TrySpend(protocol::Currency::Gems, cost))
        return ToJson(protocol::RandomizeResult{.randomizedCount = profile.randomizedCount, .randomizedActor = stored});

    profile.randomizedActor = EnumName(star);
    profile.randomizedCount = isFirst ? 1 : profile.randomizedCount + 1;
    call.player.SetProfile(profile);
    return ToJson(protocol::RandomizeResult{protocol::RandomizeStatus::Success, cost, profile.randomizedCount, star});
}

const ServerFunction playerLevelUp{
    protocol::functions::PlayerLevelUp, PlayerLevelUp,
    R"({"actorItemId": 195, "trainingMode": "commonTraining", "trainingType": "levelUp"})"};
const ServerFunction payActorRandomizeCost{protocol::functions::PayActorRandomizeCost, PayActorRandomizeCost,
                                           R"({"randomizedActor": 30})"};

} // namespace
} // namespace nd::service
