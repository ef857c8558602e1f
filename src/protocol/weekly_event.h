#pragma once

#include "base/record.h"
#include "protocol/actor_list.h"

/// The weekly event as the game and the service both read it (content/service/weekly_event.json).
namespace nd::protocol {

ND_ENUM(WeeklyPrizeType, None, Coins, Gems, Cosmetic, BronzeBag, SilverBag, GoldBag, QovStar);

/// The user-data key of the player's progress, which the game writes.
constexpr const char* WeeklyProgressKey = "LiveOps_ScoreGettering";

/// One prize of a week's ladder.
struct WeeklyPrize {
    /// A localization key.
    std::string PrizeTitle = "Default";
    /// The week's score at which it can be claimed.
    float TotalScore = 0;
    /// A picture's path.
    std::string PrizeSprite;
    WeeklyPrizeType prizeType = WeeklyPrizeType::None;
    /// The star whose card a QovStar prize gives.
    ActorList prizeActor = ActorList::Default;
    /// The coins or gems of a Coins or Gems prize.
    int amount = 0;
    ND_FIELDS(PrizeTitle, TotalScore, PrizeSprite, prizeType, prizeActor, amount)
};

/// One week's challenge: its star, its art and its prizes.
struct WeeklyChallenge {
    ActorList ActorChallenge = ActorList::Default;
    std::string LeftImage;
    std::string RightImage;
    std::vector<WeeklyPrize> prizes;
    ND_FIELDS(ActorChallenge, LeftImage, RightImage, prizes)
};

/// What the service needs of the player's progress to follow their score.
struct WeeklyScore {
    int ChallengeID = 0;
    int Score = 0;
    ND_FIELDS(ChallengeID, Score)
};

/// The bag that a prize of this type gives, or nothing.
[[nodiscard]] constexpr const char* WeeklyPrizeBag(WeeklyPrizeType type) {
    switch (type) {
        case WeeklyPrizeType::BronzeBag: return "bronze";
        case WeeklyPrizeType::SilverBag: return "silver";
        case WeeklyPrizeType::GoldBag: return "gold";
        default: return nullptr;
    }
}

} // namespace nd::protocol
