#pragma once

#include "game/prelude.h"

#include "engine/core/event.h"
#include "protocol/player_season.h"
#include "protocol/rewards.h"

namespace QovGameLogic {

using protocol::AddSeasonPrizeResult;
using protocol::AddSeasonPrizeResultRequest;
using protocol::BaseSeasonResult;
using protocol::ClaimSeasonPrizeRequest;
using protocol::ClaimSeasonPrizeResult;
using protocol::PlayerSeason;
using protocol::PlayerSeasonReward;
using protocol::RewardBagPrize;
using protocol::SeasonModel;
using protocol::SeasonPrize;
using protocol::SeasonRequestStatus;

struct GetOpenSeasonResult : BaseSeasonResult {
    std::vector<SeasonModel> Seasons;
};

/// The season server functions, and the two checks that announce a season and pay what it owes. Online only.
/// Every callback may be null.
class SeasonManager {
public:
    /// "OS": the season announced last. "SLU": the last change of the records that the game has acted on.
    static constexpr const char* AnnouncedKey = "OS";
    static constexpr const char* LastUpdateKey = "SLU";

    /// Whether the checks are due: at the start, and after each season point.
    static inline bool NeedToVerify = true;
    static inline const StartState NeedToVerifyAtStart{NeedToVerify};
    /// The checks of the enabled SeasonRewardVerify components.
    static inline Event<> VerifyCallback;
    static inline const StartState VerifyCallbackAtStart{VerifyCallback};

    static void GetOpenSeasons(std::function<void(const GetOpenSeasonResult&)> callback);
    static void GetPlayerPrizes(std::function<void(const AddSeasonPrizeResult&)> callback);
    /// Runs the checks before the callback, when a point was counted.
    static void AddSeasonPrize(std::function<void(const AddSeasonPrizeResultRequest&)> callback);
    /// `T` is a RewardBagPrize for a Bag prize, else an int.
    template <class T>
    static void ClaimSeasonPrize(const ClaimSeasonPrizeRequest& request,
                                 std::function<void(const ClaimSeasonPrizeResult<T>&)> callback);

    /// Announces a season that is new to this device, and then runs the prize check.
    static void HandleVerifyNewSeason(Action callback);
    /// Opens the season screen when the records have changed since, and claims what they owe, one by one.
    static void HandleVerifyPrize(Action OnFinishGetPrizes);

    /// The reached prizes that this edition may show: no gems where nothing is sold.
    static void FilterPrizes(AddSeasonPrizeResult& records);

private:
    static void Announce(const SeasonModel& season, Action callback);
    static void HandleGetPrize(std::vector<PlayerSeason> seasons, Action finish);
};

} // namespace QovGameLogic
