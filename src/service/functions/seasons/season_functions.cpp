#include "base/text.h"
#include "service/frame/limits.h"
#include "service/frame/server_function.h"
#include "service/rules/bag_rolls.h"
#include "service/rules/grants.h"
#include "service/rules/seasons.h"

namespace nd::service {

namespace {

using protocol::RewardsTypes;
using protocol::SeasonRequestStatus;

constexpr int DailyTaskGems = 2;

Json Refusal(std::string message) {
    return ToJson(protocol::BaseSeasonResult{SeasonRequestStatus::Error, std::move(message)});
}

/// The game asks with {"Status": 1}, and reads the open seasons, the current one first.
std::vector<protocol::SeasonModel> GetOpenSeasons(Call& call, const Argument& argument) {
    (void)argument["Status"].Int(1, 1);
    return {OpenSeason(call, call.now)};
}

protocol::AddSeasonPrizeResult GetPlayerSeason(Call& call) {
    return SeasonRecords(call.player);
}

/// One point for one daily goal. A refusal has only the status and its message, as the game has always read it. The
/// service cannot see the goals, so it holds them to their number, and to the level at which the game first offers
/// them, which both read from the tuning.
Json AddSeasonPrize(Call& call) {
    const int firstLevel = call.data.Tuned().dailyGoalsLevel;
    if (call.player.Profile().level < firstLevel) return Refusal(Format("daily goals open at level {}", firstLevel));
    if (!TryAddSeasonPoint(call.player)) return Refusal("maxDailyTaskReached");
    protocol::AddSeasonPrizeResultRequest reply{{.Status = SeasonRequestStatus::Success}};
    reply.PlayerPrizes = SeasonRecords(call.player);
    return ToJson(reply);
}

const char* CardTable(const std::string& rarity) {
    if (rarity == "CommonTrick") return "commonTricks";
    if (rarity == "RareTrick") return "rareTricks";
    if (rarity == "EpicTrick") return "epicTricks";
    return "legendaryTricks";
}

/// Gives the prize and answers what the game reveals of it: a bag, or a number. Nothing, and no change, when it cannot
/// be given.
std::optional<Json> GrantSeasonPrize(Call& call, const protocol::SeasonPrize& prize) {
    switch (prize.Reward) {
        case RewardsTypes::Coin:
        case RewardsTypes::Gem:
            call.player.Earn(prize.Reward == RewardsTypes::Coin ? protocol::Currency::Coins : protocol::Currency::Gems,
                             prize.Amount);
            return Json(prize.Amount);
        case RewardsTypes::Bag:
            if (const protocol::Rewardbag* bag = call.data.FindBag(prize.Custom))
                return ToJson(GrantBag(call.player, *bag));
            return std::nullopt;
        case RewardsTypes::Card:
            if (const std::optional<Drop> drop = DrawDrop(call.player, CardTable(prize.Custom))) {
                GrantItem(call.player, drop->id, prize.Amount);
                return Json(static_cast<int>(*ParseInt64(drop->id)));
            }
            return std::nullopt;
        case RewardsTypes::Cosmetic: return std::nullopt;
    }
    return std::nullopt;
}

/// Any reached prize that is not yet claimed, of the open season or an ended one. A refusal has only the status and its
/// message.
Json ClaimSeasonPrize(Call& call, const Argument& argument) {
    const std::string seasonId = argument["SeasonId"].Id();
    const int prizeId = argument["Id"].Int(0, 1000);
    const std::optional<protocol::SeasonModel> season = FindSeason(call, seasonId);
    if (!season) return Refusal("no such season");
    const auto prize = std::ranges::find(season->Prizes, prizeId, &protocol::SeasonPrize::Id);
    if (prize == season->Prizes.end()) return Refusal("no such prize");
    if (!IsSeasonPrizeDue(call.player, seasonId, prizeId)) return Refusal("not due");

    const std::optional<Json> granted = GrantSeasonPrize(call, *prize);
    // It stays to be claimed when the content changes.
    if (!granted) return Refusal("cannot be given");
    MarkSeasonPrize(call.player, seasonId, prizeId);
    protocol::ClaimSeasonPrizeResult<Json> reply{{.Status = SeasonRequestStatus::Success}};
    reply.PlayerPrizes = SeasonRecords(call.player);
    reply.SeasonPrize = *prize;
    reply.Prize = *granted;
    return ToJson(reply);
}

/// A few gems for goals finished today, never more than the season has counted.
Json GiveDailyTaskGem(Call& call) {
    const int goals = TimesUsed(call.player, "seasonPoint", Period::Day);
    if (TimesUsed(call.player, "dailyTaskGem", Period::Day) >= goals ||
        !TryUse(call.player, "dailyTaskGem", Period::Day, goals))
        return Json::Object({{"Status", "maxDailyTaskReached"}, {"Gems", 0}});
    call.player.Earn(protocol::Currency::Gems, DailyTaskGems);
    return Json::Object({{"Status", "ok"}, {"Gems", DailyTaskGems}});
}

const ServerFunction getOpenSeasons{protocol::functions::GetOpenSeasons, GetOpenSeasons, R"({"Status": 1})"};
const ServerFunction getPlayerSeason{protocol::functions::GetPlayerSeason, GetPlayerSeason, Access::Read};
const ServerFunction addSeasonPrize{protocol::functions::AddSeasonPrize, AddSeasonPrize};
const ServerFunction claimSeasonPrize{protocol::functions::ClaimSeasonPrize, ClaimSeasonPrize,
                                      R"({"SeasonId": "season-0", "Id": 0})"};
const ServerFunction giveDailyTaskGem{protocol::functions::GiveDailyTaskGem, GiveDailyTaskGem};

} // namespace
} // namespace nd::service
