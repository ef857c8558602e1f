#pragma once

#include "game/prelude.h"

#include <string>

#include "base/date_time.h"
#include "game/data/actor_list.h"
#include "game/data/player_progression.h"
#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

/// The signed-in player, reached as GameSettings::user. Screens change it in place once the service has agreed.
class Profile {
public:
    /// Empty until it is read.
    Profile() = default;
    /// A profile for the signed-in player with that id, under a guest name made from it; before the service has
    /// given an id, from a word drawn at random.
    explicit Profile(std::string playerId);

    std::string id;
    std::string name;
    std::string AvatarUrl;
    /// Raised with the new level just before it is stored.
    Event<int> OnChangeLevelCallback;
    Event<int> OnChangeXPCallback;
    float Reputation = 0;
    int RandomizedCount = 0;
    ActorList RandomizedActor = ActorList::Default;

    // What the answered challenges won since the main menu last flew it in to the counters. The service holds it
    // already; the shown figures leave it out until it lands (PlayerStanding).
    int xpWon = 0;
    int coinsWon = 0;
    int gemsWon = 0;
    int repWon = 0;
    /// Of the coins and experience won, those that the menu has taken off to fly to the status bar and not yet
    /// landed. Not saved.
    int coinsLanding = 0;
    int xpLanding = 0;

    /// The coins won that the shown balance does not hold yet, which a balance that the service gives leaves out.
    [[nodiscard]] int CoinsStillToLand() const { return coinsWon + coinsLanding; }
    /// The same for the experience.
    [[nodiscard]] int XpStillToLand() const { return xpWon + xpLanding; }

    int practiceLevel = 0;
    /// When the current game day ends.
    DateTime dailyTimestamp;
    DateTime loginRewardTimeStamp;
    /// The cards of the deck, in its order.
    CardList deckStats;
    /// The owned cards outside the deck.
    CardList activatedTricks;
    std::string cosmeticProfile;
    std::string profileSceneId;
    bool isLoggedInSocial = false;
    ActorList selectedSummon = ActorList::Default;
    PlayerProgression currentLevelPlayerProgression;
    int loginRewardDayCount = 0;
    int maxDeckLenght = 8;

    [[nodiscard]] int level() const { return m_level; }
    void SetLevel(int value);
    [[nodiscard]] int xp() const { return _xp; }
    /// Never stores less than 0.
    void SetXp(int value);

    /// The tricks of the deck, in its order.
    [[nodiscard]] std::vector<std::shared_ptr<TrickData>> deck() const;
    /// Every card the player owns, the deck first.
    [[nodiscard]] CardList OwnedCards() const;
    [[nodiscard]] bool ThereIsACardToUpgrade() const;
    [[nodiscard]] bool ThereCardToUpgradeFromActivate(const std::function<bool(const CardModel&)>& search) const;
    [[nodiscard]] int GetPlayerDeckTotalPoints() const;
    /// 1 for a trick that the player does not own.
    [[nodiscard]] int GetTrickLevel(int trickId) const;

    [[nodiscard]] Json WriteJson() const;
    void ReadJson(const Json& json);

private:
    /// The members that are stored as they stand, in the order of the file.
    void StoredFields(auto& field);

    int m_level = 0;
    int _xp = 0;
};

} // namespace QovGameLogic
