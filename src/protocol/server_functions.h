#pragma once

#include "base/record.h"
#include "protocol/bag_collection.h"
#include "protocol/bag_purchase.h"
#include "protocol/catalog.h"
#include "protocol/challenge.h"
#include "protocol/daily_chest_reply.h"
#include "protocol/experience_reply.h"
#include "protocol/gem_pack_grant.h"
#include "protocol/inventory.h"
#include "protocol/level_up_result.h"
#include "protocol/live_ops_bonus.h"
#include "protocol/match_reward.h"
#include "protocol/or_error.h"
#include "protocol/or_refusal.h"
#include "protocol/other_player.h"
#include "protocol/paid.h"
#include "protocol/paid_bag.h"
#include "protocol/player_season.h"
#include "protocol/profile_record.h"
#include "protocol/skipped_minutes.h"
#include "protocol/star_draw.h"
#include "protocol/store_offers.h"
#include "protocol/tournament_entry_reply.h"
#include "protocol/training_store.h"

#include <string>
#include <vector>

/// Every server function, as the game calls it and the service defines it: its name, the record that its argument
/// is written from, and what its reply is read into. Both sides name a function by its record here, so a function
/// that is renamed, misspelt or given a field that it does not read fails to compile. The service's tests check that
/// each record holds every member that its function reads.
namespace nd::protocol {

/// A function that takes no argument; the game sends none.
struct NoArgument {};

/// A charge that names nothing but itself.
struct ChargeArgument {
    /// Made by the game for one charge, which a retry or a repeated tap of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(chargeKey)
};

template <class ArgumentRecord, class ReplyRecord = Json>
struct FunctionRecord {
    using Argument = ArgumentRecord;
    using Reply = ReplyRecord;
    const char* name;
};

/// The reply of a function that pays or charges coins or gems. The service writes the balances, as they stand after
/// the call, into the reply of every function whose reply is a record like this, and the game shows them in place of
/// sums of its own.
struct GrantReply : Balances {
    /// "ok" once paid, or else why not.
    std::string Status;
    ND_FIELDS_AFTER(Balances, Status)

    /// Whether a reply, null after an error or none, paid.
    [[nodiscard]] static bool Paid(const GrantReply* reply) { return reply && reply->Status == "ok"; }
};

struct DailyTaskGemReply : Balances {
    /// "ok", or "maxDailyTaskReached" once the day's gems have all been given.
    std::string Status;
    int Gems = 0;
    ND_FIELDS_AFTER(Balances, Status, Gems)
};

struct DoublingReply : Balances {
    /// The coins paid once more, 0 when there was nothing to double.
    int coins = 0;
    ND_FIELDS_AFTER(Balances, coins)
};

struct UpgradeReply : Balances {
    struct Upgraded {
        /// The card's new level.
        int level = 0;
        /// The coins paid for it.
        int cost = 0;
        ND_FIELDS(level, cost)
    };
    /// Empty after a refusal.
    std::optional<Upgraded> data;
    /// Why not, after a refusal.
    std::optional<std::string> error;
    ND_FIELDS_AFTER(Balances, data, error)

    /// Leaves out the member that is empty, as the service has always written the reply.
    [[nodiscard]] Json WriteJson() const {
        Json reply = nd::ToJson<Balances>(*this);
        if (data) reply.Set("data", nd::ToJson(*data));
        if (error) reply.Set("error", *error);
        return reply;
    }
};

/// One of the player's bag slots.
struct SlotArgument {
    int boxid = 0;
    ND_FIELDS(boxid)
};

/// A kind of bag: the mode is always "commonTraining", the type a bag's id.
struct BagArgument {
    std::string trainingMode = "commonTraining";
    std::string trainingType;
    ND_FIELDS(trainingMode, trainingType)
};

/// The bag in one slot.
struct SlotBagArgument : BagArgument {
    int boxid = 0;
    ND_FIELDS_AFTER(BagArgument, boxid)
};

struct BagPurchaseArgument : SlotBagArgument {
    /// Paid for by a watched video, not by gems.
    bool isAds = false;
    /// Made by the game for this purchase, which a retry of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS_AFTER(SlotBagArgument, isAds, chargeKey)
};

struct LookArgument {
    /// The look as its text.
    std::string cosmeticProfile;
    /// A location's id, or empty to keep none.
    std::string profileSceneId;
    ND_FIELDS(cosmeticProfile, profileSceneId)
};

struct SkinArgument {
    std::string itemId;
    std::string skinDataId;
    ND_FIELDS(itemId, skinDataId)
};

struct OpenSeasonsArgument {
    /// Only open seasons are asked for.
    int Status = 1;
    ND_FIELDS(Status)
};

struct CoinGemArgument {
    /// A Currency code.
    std::string currency;
    int quantity = 0;
    ND_FIELDS(currency, quantity)
};

struct FreeItemArgument {
    std::string itemId;
    ND_FIELDS(itemId)
};

struct DoublingArgument {
    /// 0 doubles a bag's coins, 1 a match's.
    int Type = 0;
    BagArgument LootBox;
    ND_FIELDS(Type, LootBox)
};

struct PlayerIdArgument {
    std::string backendId;
    ND_FIELDS(backendId)
};

/// The same as PlayerIdArgument, with the key spelt as the service has always read it.
struct InventoryOwnerArgument {
    std::string backendid;
    ND_FIELDS(backendid)
};

struct TournamentArgument {
    std::string tournament_id;
    /// Made by the game for one entry, which a retry or a repeated tap of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(tournament_id, chargeKey)
};

struct TournamentScoreArgument {
    int score = 0;
    std::string player_tournament_id;
    ND_FIELDS(score, player_tournament_id)
};

struct TournamentEntryArgument {
    std::string player_tournament_id;
    ND_FIELDS(player_tournament_id)
};

/// A page of an instance's table, best first.
struct TournamentInstanceArgument {
    static constexpr int LongestPage = 100;
    std::string tournament_instance_id;
    int start = 0;
    int count = LongestPage;
    ND_FIELDS(tournament_instance_id, start, count)
};

struct UpgradeArgument {
    /// The card's trick id.
    std::string itemID;
    /// The level that the card is raised to.
    std::string level;
    /// Made by the game for this upgrade, which a retry of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(itemID, level, chargeKey)
};

struct BannerPrizeArgument {
    BannerPrize Result;
    ND_FIELDS(Result)
};

struct CountDownArgument {
    int id = 0;
    int minutes = 0;
    ND_FIELDS(id, minutes)
};

struct TrainingPurchaseArgument {
    std::string trainingMode = "intenseTraining";
    std::string trainingType;
    /// The lesson's bag, which costs nothing.
    bool isTutorial = false;
    /// Made by the game for this purchase, which a retry of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(trainingMode, trainingType, isTutorial, chargeKey)
};

struct GemPackArgument {
    std::string productId;
    std::string transactionId;
    ND_FIELDS(productId, transactionId)
};

struct ChallengeIdArgument {
    std::string ObjectID;
    ND_FIELDS(ObjectID)
};

struct LevelUpArgument {
    int actorItemId = 0;
    std::string trainingMode = "commonTraining";
    std::string trainingType = "levelUp";
    ND_FIELDS(actorItemId, trainingMode, trainingType)
};

struct RandomizeArgument {
    int randomizedActor = 0;
    /// Made by the game for this draw, which a retry of it then does not pay for again.
    std::string chargeKey;
    ND_FIELDS(randomizedActor, chargeKey)
};

namespace functions {

// The account.
/// Answers 1 once the new player is equipped, or was before.
inline constexpr FunctionRecord<NoArgument, int> CustomizeNewPlayer{"CustomizeNewPlayer"};
/// Answers when the current game day ends, in milliseconds since 1970.
inline constexpr FunctionRecord<NoArgument, std::int64_t> UpdateUserTimestamp{"UpdateUserTimestamp"};
/// A star's name; answers "ok".
inline constexpr FunctionRecord<std::string, std::string> SaveSelectedActor{"SaveSelectedActor"};
/// A player's id, or empty for one's own.
inline constexpr FunctionRecord<std::string, ProfileRecord> GetProfile{"GetProfile"};
inline constexpr FunctionRecord<PlayerIdArgument, OtherPlayer> GetProfileByID{"GetProfileByID"};
/// Answers the other player's stars alone.
inline constexpr FunctionRecord<InventoryOwnerArgument, InventoryResult> GetUserInventoryByID{"GetUserInventoryByID"};
inline constexpr FunctionRecord<NoArgument, ExperienceReply> TutorialSetExp{"TutorialSetExp"};
/// A StatisticRequest as JSON text; answers the sums with it.
inline constexpr FunctionRecord<std::string, Statistic> UpdateStatistic{"UpdateStatistic"};
/// A practice match's score; answers the training level.
inline constexpr FunctionRecord<int, int> CheckPracticeReward{"CheckPracticeReward"};

// Bags.
inline constexpr FunctionRecord<BagArgument, Rewardbag> GetTrainingInfo{"GetTrainingInfo"};
inline constexpr FunctionRecord<SlotArgument, BagSlots> OpenTrainingLootbox{"OpenTrainingLootbox"};
inline constexpr FunctionRecord<SlotArgument, BagSlots> CheckOppenedTrainingLootbox{"CheckOppenedTrainingLootbox"};
inline constexpr FunctionRecord<SlotArgument, BagCollection> CheckGrantTrainingLootbox{"CheckGrantTrainingLootbox"};
inline constexpr FunctionRecord<BagPurchaseArgument, OrError<BagPurchase>> PurchaseCommonTraining{
    "PurchaseCommonTraining"};
inline constexpr FunctionRecord<SlotBagArgument, OrError<SkippedMinutes>> PurchaseMinutesTraining{
    "PurchaseMinutesTraining"};
inline constexpr FunctionRecord<NoArgument, BagSlots> RequestTrainingLootbox{"RequestTrainingLootbox"};
inline constexpr FunctionRecord<NoArgument, PaidBag> GrantSpecificTrainingLoot{"GrantSpecificTrainingLoot"};
inline constexpr FunctionRecord<DoublingArgument, DoublingReply> GivePlayerDoubleXImmediately{
    "GivePlayerDoubleXImmediately"};
inline constexpr FunctionRecord<NoArgument, std::string> GivePlayerDoubleXPerTime{"GivePlayerDoubleXPerTime"};

// Cards.
inline constexpr FunctionRecord<UpgradeArgument, UpgradeReply> UpgradeItem{"UpgradeItem"};
/// The deck's trick ids.
inline constexpr FunctionRecord<std::vector<int>, std::string> SavePlayerDeck{"SavePlayerDeck"};

// Challenges.
/// "ok" once sent, or checked and let go when it is addressed to nobody; sending pays nothing.
inline constexpr FunctionRecord<Challenge, std::string> CreateChallenge{"CreateChallenge"};
/// The answer is the challenge with the player's own run as `challenged`.
inline constexpr FunctionRecord<Challenge, Paid<MatchReward>> AnswerChallenge{"AnswerChallenge"};
/// The challenges that wait for the player's answer, then the answers to the player's own that wait to be seen.
inline constexpr FunctionRecord<NoArgument, std::vector<Challenge>> GetUnreadChallenges{"GetUnreadChallenges"};
/// Pays the challenger for a seen answer.
inline constexpr FunctionRecord<ChallengeIdArgument, Paid<MatchReward>> MarkAsRead{"MarkAsRead"};

// Looks.
inline constexpr FunctionRecord<LookArgument, std::string> SaveCosmeticData{"SaveCosmeticData"};
inline constexpr FunctionRecord<SkinArgument, std::string> SaveCosmeticSkinData{"SaveCosmeticSkinData"};

// For developers only.
inline constexpr FunctionRecord<NoArgument, std::string> ResetTutorialPlayer{"ResetTutorialPlayer"};
inline constexpr FunctionRecord<NoArgument, std::string> PassTutorial{"PassTutorial"};
inline constexpr FunctionRecord<NoArgument, std::string> ReleaseAllCards{"ReleaseAllCards"};

// Energy.
inline constexpr FunctionRecord<ChargeArgument, EnergyReply> ConsumeEnergy{"ConsumeEnergy"};
inline constexpr FunctionRecord<ChargeArgument, EnergyReply> RefilEnergy{"RefilEnergy"};

// Prizes.
inline constexpr FunctionRecord<NoArgument, LiveOpsBonus> GetCurrentActiveBonus{"GetCurrentActiveBonus"};
inline constexpr FunctionRecord<NoArgument, int> UpdateLoginReward{"UpdateLoginReward"};
inline constexpr FunctionRecord<NoArgument, std::int64_t> ResetLoginReward{"ResetLoginReward"};
inline constexpr FunctionRecord<CoinGemArgument, GrantReply> GiveCoinGem{"GiveCoinGem"};
inline constexpr FunctionRecord<BagArgument, PaidBag> GrantTrainingLoot{"GrantTrainingLoot"};
inline constexpr FunctionRecord<FreeItemArgument, GrantReply> GrantFreeBannerItem{"GrantFreeBannerItem"};
/// The same function with no item grants the day's free deal.
inline constexpr FunctionRecord<NoArgument, GrantReply> GrantTodaysFreeDeal{"GrantFreeBannerItem"};

// Seasons.
/// The current season first.
inline constexpr FunctionRecord<OpenSeasonsArgument, std::vector<SeasonModel>> GetOpenSeasons{"GetOpenSeasons"};
inline constexpr FunctionRecord<NoArgument, AddSeasonPrizeResult> GetPlayerSeason{"GetPlayerSeason"};
/// A refusal has only the status and its message.
inline constexpr FunctionRecord<NoArgument, Paid<AddSeasonPrizeResultRequest>> AddSeasonPrize{"AddSeasonPrize"};
inline constexpr FunctionRecord<ClaimSeasonPrizeRequest, Paid<ClaimSeasonPrizeResult<Json>>> ClaimSeasonPrize{
    "ClaimSeasonPrize"};
inline constexpr FunctionRecord<NoArgument, DailyTaskGemReply> GiveDailyTaskGem{"GiveDailyTaskGem"};

// Stars.
inline constexpr FunctionRecord<LevelUpArgument, PlayerLevelUpResult> PlayerLevelUp{"PlayerLevelUp"};
inline constexpr FunctionRecord<RandomizeArgument, RandomizeResult> PayActorRandomizeCost{"PayActorRandomizeCost"};

// The store.
inline constexpr FunctionRecord<NoArgument, BannerReply<std::vector<BannerPrize>>> GetAdsBanner{"GetAdsBanner"};
inline constexpr FunctionRecord<BannerPrizeArgument, Paid<BannerReply<BannerPrize>>> HandleBannerPrize{
    "HandleBannerPrize"};
inline constexpr FunctionRecord<CountDownArgument, std::string> UpdateCountDown{"UpdateCountDown"};
inline constexpr FunctionRecord<NoArgument, std::vector<RotateBanner>> GetCorrectBanner{"GetCorrectBanner"};
inline constexpr FunctionRecord<NoArgument, std::vector<RotateBanner>> GetFeaturedPack{"GetFeaturedPack"};
inline constexpr FunctionRecord<NoArgument, std::string> PurchaseCoachCard{"PurchaseCoachCard"};
inline constexpr FunctionRecord<NoArgument, DailyChestReply> GetDailyReward{"GetDailyReward"};
inline constexpr FunctionRecord<NoArgument, TrainingStore> LoadTrainingAppStore{"LoadTrainingAppStore"};
inline constexpr FunctionRecord<TrainingPurchaseArgument, OrRefusal<PaidBag>> PurchaseTraining{"PurchaseTraining"};
inline constexpr FunctionRecord<GemPackArgument, OrRefusal<GemPackGrant>> GrantGemPack{"GrantGemPack"};
inline constexpr FunctionRecord<NoArgument, std::string> RemoveAdsPurchase{"RemoveAdsPurchase"};

// Tournaments.
/// Whether to block input is the game's own business; the service reads the flag and ignores it.
/// Answers the service's time, in milliseconds since 1970.
inline constexpr FunctionRecord<bool, std::int64_t> GetServerTime{"GetServerTime"};
/// The kinds of ticket tournament.
inline constexpr FunctionRecord<NoArgument, std::vector<TicketTournament>> GetTournaments{"GetTournaments"};
/// The ticket instances that the player is in.
inline constexpr FunctionRecord<NoArgument, std::vector<TournamentInstance>> GetTournamentInstances{
    "GetTournamentInstances"};
/// The live instances that run or owe the player a reward.
inline constexpr FunctionRecord<NoArgument, std::vector<LiveTournament>> GetPlayerTournamentInstances{
    "GetPlayerTournamentInstances"};
inline constexpr FunctionRecord<NoArgument, std::vector<PlayerTournament>> GetPlayerTournaments{"GetPlayerTournaments"};
inline constexpr FunctionRecord<TournamentInstanceArgument, std::vector<PlayerTournament>> GetTournamentPlayers{
    "GetTournamentPlayers"};
inline constexpr FunctionRecord<TournamentArgument, TournamentEntryReply> TournamentSubscription{
    "TournamentSubscription"};
/// "ok" once counted; null for an entry that is over, played out or played faster than real play. A score pays
/// nothing: the place does, once claimed.
inline constexpr FunctionRecord<TournamentScoreArgument, std::string> AddPlayerTournamentScore{
    "AddPlayerTournamentScore"};
/// Null when nothing is owed; with the level, experience and reputation that the place leaves.
inline constexpr FunctionRecord<TournamentEntryArgument, Paid<TournamentRewardModel>> ClaimTournamentReward{
    "ClaimTournamentReward"};

} // namespace functions
} // namespace nd::protocol
