#pragma once

#include "base/record.h"
#include "protocol/actor_list.h"
#include "protocol/named_bag_prize.h"
#include "protocol/oid_model.h"
#include "protocol/player_tournament.h"
#include "protocol/rewards.h"
#include "protocol/standing.h"

// There are two kinds of tournament. In a live one everybody plays the same tricks against a star's recorded run. In a
// ticket one each plays their own deck a few times, and prices and prizes grow with the player's level.
namespace nd::protocol {

ND_ENUM(TournamentStatus, Finished = 1, InProgress);
ND_ENUM(TournamentSubscriptionStatus, Error, Success, NotAvaibleRepInsuficient, NotEnoughtMoney);

/// What a tournament costs and pays. The lists begin with first place; a place beyond a list gets nothing of it.
struct TournamentTerms {
    int sc_ticket_price = 0;
    int hc_ticket_price = 0;
    int xp_mult_per_level = 0;
    int sc_mult_per_level = 0;
    std::vector<float> xp_rewards;
    std::vector<float> sc_rewards;
    std::vector<int> hc_rewards;
    /// Bag ids.
    std::vector<std::string> lootbox_rewards;
    ND_FIELDS(sc_ticket_price, hc_ticket_price, xp_mult_per_level, sc_mult_per_level, xp_rewards, sc_rewards,
              hc_rewards, lootbox_rewards)

    [[nodiscard]] int CoinPrice(int level) const;
    [[nodiscard]] int GemPrice(int level) const;
    /// `index` is the place less one.
    [[nodiscard]] int GetXpReward(int index, int level) const;
    [[nodiscard]] int GetScReward(int index, int level) const;
    [[nodiscard]] int GetHcReward(int index) const;
    [[nodiscard]] bool HasBag(int index) const { return index >= 0 && index < std::ssize(lootbox_rewards); }
    /// Whether a ticket tournament pays this place, counted from 1.
    [[nodiscard]] bool Pays(int position) const { return position >= 1 && position <= std::ssize(xp_rewards); }
};

/// One kind of ticket tournament.
struct TicketTournament : TournamentTerms {
    OIdModel _id;
    std::string name;
    int player_limit = 0;
    int play_count = 0;
    /// Hours from midnight.
    int duration = 0;
    int rule_id = 0;
    bool active = true;
    ND_FIELDS_AFTER(TournamentTerms, _id, name, player_limit, play_count, duration, rule_id, active)
};

/// One running of a tournament.
struct TournamentInstance : TournamentTerms {
    OIdModel _id;
    std::string tournament_id;
    TournamentStatus status = TournamentStatus::InProgress;
    int player_count = 0;
    DateTime start_date, end_date;
    ND_FIELDS_AFTER(TournamentTerms, _id, tournament_id, status, player_count, start_date, end_date)

    [[nodiscard]] bool IsFinished() const { return status == TournamentStatus::Finished; }
};

struct LiveTournament : TournamentInstance {
    /// "{0}" stands for the word "tournament" in the player's language.
    std::string name;
    float min_player_reputation = 0;
    float max_player_reputation = 0;
    int tricks_level = 1;
    ActorList actor_to_play = ActorList::Default;
    std::vector<int> trick_to_play;
    /// The star's grade for each movement.
    std::vector<int> trick_mementos;
    ND_FIELDS_AFTER(TournamentInstance, name, min_player_reputation, max_player_reputation, tricks_level, actor_to_play,
                    trick_to_play, trick_mementos)

    [[nodiscard]] bool Admits(float reputation) const {
        return reputation >= min_player_reputation && reputation <= max_player_reputation;
    }
};

/// The answer to joining a live tournament.
struct TournamentSubscriptionResult {
    TournamentSubscriptionStatus Status = TournamentSubscriptionStatus::Error;
    std::string StatusMessage;
    std::optional<LiveTournament> Tournament;
    std::optional<protocol::PlayerTournament> PlayerTournament;
    ND_FIELDS(Status, StatusMessage, Tournament, PlayerTournament)
};

/// The reply of "ClaimTournamentReward": what the place paid, and where the player stands after it. The bag's own
/// coins and gems come on top of the place's.
struct TournamentRewardModel : Standing {
    int xp = 0;
    int coins = 0;
    int gems = 0;
    std::optional<NamedBagPrize> bag;
    ND_FIELDS_AFTER(Standing, xp, coins, gems, bag)
};

} // namespace nd::protocol
