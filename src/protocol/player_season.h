#pragma once

#include "base/date_time.h"
#include "base/record.h"
#include "protocol/oid_model.h"
#include "protocol/rewards.h"

// A season is a stretch of days with a track of prizes. Each daily goal that a player finishes is a point on it, and
// every third point reaches the next prize, which the player then claims.
namespace nd::protocol {

ND_ENUM(SeasonRequestStatus, Error, Success);

struct BaseSeasonResult {
    SeasonRequestStatus Status = SeasonRequestStatus::Error;
    std::string StatusMessage;
    ND_FIELDS(Status, StatusMessage)
};

struct SeasonPrize {
    int Id = 0;
    int Amount = 0;
    RewardsTypes Reward = RewardsTypes::Coin;
    /// A card's rarity ("CommonTrick", "RareTrick", "EpicTrick", else legendary), or a bag's id.
    std::string Custom;
    ND_FIELDS(Id, Amount, Reward, Custom)
};

/// One open season.
struct SeasonModel {
    OIdModel _id;
    /// Its number.
    int TitleName = 0;
    /// A text key, or empty.
    std::string SubTitle;
    /// The announcement's artwork, under "Season/".
    std::string PrefabPath;
    DateTime StartDate, EndDate;
    std::vector<SeasonPrize> Prizes;
    int Status = 1;
    ND_FIELDS(_id, TitleName, SubTitle, PrefabPath, StartDate, EndDate, Prizes, Status)
};

struct PlayerSeasonReward {
    int Id = 0;
    bool IsRewarded = false;
    RewardsTypes Reward = RewardsTypes::Card;
    ND_FIELDS(Id, IsRewarded, Reward)
};

/// A player's standing in one season. Only the prizes that the player has reached are listed.
struct PlayerSeason {
    std::string SeasonId;
    int Points = 0;
    std::vector<PlayerSeasonReward> Prizes;
    ND_FIELDS(SeasonId, Points, Prizes)
};

/// The answer of "GetPlayerSeason", and the records after a point or a claim.
struct AddSeasonPrizeResult : BaseSeasonResult {
    std::vector<PlayerSeason> PlayerPrizes;
    /// When the service last changed any of them, to the second.
    DateTime LastUpdate;
    ND_FIELDS_AFTER(BaseSeasonResult, PlayerPrizes, LastUpdate)
};

/// The answer of "AddSeasonPrize".
struct AddSeasonPrizeResultRequest : BaseSeasonResult {
    /// Empty in a refusal.
    std::optional<AddSeasonPrizeResult> PlayerPrizes;
    ND_FIELDS_AFTER(BaseSeasonResult, PlayerPrizes)
};

struct ClaimSeasonPrizeRequest {
    std::string SeasonId;
    int Id = 0;
    ND_FIELDS(SeasonId, Id)
};

/// The answer of "ClaimSeasonPrize". `Prize` is a bag for a Bag prize, else a number: a trick's id for a Card, or
/// the coins or gems.
template <class T>
struct ClaimSeasonPrizeResult : BaseSeasonResult {
    /// Both empty in a refusal.
    std::optional<AddSeasonPrizeResult> PlayerPrizes;
    std::optional<::nd::protocol::SeasonPrize> SeasonPrize;
    T Prize{};
    ND_FIELDS_AFTER(BaseSeasonResult, PlayerPrizes, SeasonPrize, Prize)
};

} // namespace nd::protocol
