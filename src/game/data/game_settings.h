#pragma once

#include "game/prelude.h"

#include "game/data/profile.h"
#include "game/data/tournament_trophy_entry.h"
#include "protocol/inventory.h"

namespace QovGameLogic {

/// The signed-in player's state for the whole run. `coins` and `gems` are shown by PlayerStanding alone, from the
/// service's latest reply that holds them; the offline edition, with no service, holds its own figures there.
class GameSettings {
public:
    static constexpr const char* INVENTORY_SAVE = "OfflineInventory";
    static constexpr const char* PROFILE_SAVE = "PROFILE";
    /// The gems needed before the star randomizer may be used.
    static constexpr int actor_randomize_base_cost = 1;

    /// Null until start-up has loaded it.
    static inline std::shared_ptr<Profile> user;
    static inline const StartState userAtStart{user};
    /// The title data: each key's value as text.
    static inline std::map<std::string, std::string> gameConfig;
    static inline const StartState gameConfigAtStart{gameConfig};
    static inline std::vector<protocol::ItemInstance> inventory;
    static inline const StartState inventoryAtStart{inventory};
    /// The deck's order.
    static inline std::vector<int> trickListIDs;
    static inline const StartState trickListIDsAtStart{trickListIDs};
    /// The cards that the player does not own.
    static inline CardList deactivatedTricks;
    static inline const StartState deactivatedTricksAtStart{deactivatedTricks};
    static inline std::vector<TournamentTrophyEntry> trophys;
    static inline const StartState trophysAtStart{trophys};
    static inline int coins = 0;
    static inline const StartState coinsAtStart{coins};
    static inline int gems = 0;
    static inline const StartState gemsAtStart{gems};
    static inline int points = 0;
    static inline const StartState pointsAtStart{points};
    static inline bool RemovedAds = false;
    static inline const StartState RemovedAdsAtStart{RemovedAds};

    /// The time scale that screens restore.
    static inline float initial_timescale = 1;
    static inline const StartState initial_timescaleAtStart{initial_timescale};
    /// A juggle's tap must come from the matching side of the screen.
    static inline bool detectTouchSide = false;
    static inline const StartState detectTouchSideAtStart{detectTouchSide};
    static inline bool showTapFeedback = false;
    static inline const StartState showTapFeedbackAtStart{showTapFeedback};
    static inline bool showBallFeedback = true;
    static inline const StartState showBallFeedbackAtStart{showBallFeedback};
    static inline bool TestingChallenges = false;
    static inline const StartState TestingChallengesAtStart{TestingChallenges};

    /// One key of the title data, parsed; null when it is missing or no JSON. Cheap to call again and again.
    [[nodiscard]] static const Json& Config(const std::string& key);

    /// Puts a profile in place of `user`, keeping what is known of the social login.
    static void ApplyProfile(std::shared_ptr<Profile> profile);
    /// Sets the profile's `isLoggedInSocial`, now or as soon as there is a profile.
    static void MarkLoggedInSocial();

    /// Writes the local snapshot, which is the offline edition's save game.
    static void SaveData();
    static void LoadSaveData();
    static void SavePlayerName(const std::string& name);
    [[nodiscard]] static std::string GetPlayerName();

    /// The ids of the items bought in the offline edition.
    [[nodiscard]] static const std::vector<std::string>& OfflineInventory() { return m_offlineInventory; }
    static void LoadOfflineInventory();
    static void AddToOfflineInventory(const std::string& newId);

    [[nodiscard]] static std::optional<PlayerProgression> GetPlayerProgressionByLevel(int level);
    /// For a level without a row, the row closest to it.
    [[nodiscard]] static PlayerProgression GetNearestPlayerProgression(int level);

    // Cards. Look-ups search the deck, then the owned cards, then the rest; null when there is none. Changes are made
    // in memory only, to mirror what the service granted.
    [[nodiscard]] static CardPtr GetCardModel(int trickId);
    [[nodiscard]] static CardPtr GetCardModel(const TrickData& trick);
    [[nodiscard]] static CardPtr GetCardModel(ActorList star);
    /// A card that was not owned gets level 1 and a single copy, whatever `copies` says.
    static CardPtr AddCardToTrick(int trickId, int copies);
    /// Moves a card that was not owned to the owned ones, a level higher.
    static CardPtr UnlockCardToPlayer(const std::string& itemID);
    /// Passes a null card through.
    static CardPtr IncrementTrick(CardPtr card, int copies);
    /// Never below 2.
    [[nodiscard]] static int GetPlayerHigestCardLevel();
    /// The level of an owned card outside the deck, else 0.
    [[nodiscard]] static int GetActorProgression(int trickId);
    /// Raises such a card by `levels`, and saves the snapshot.
    static void SetActorNewLevel(int trickId, int levels);

private:
    static inline std::vector<std::string> m_offlineInventory;
    static inline const StartState m_offlineInventoryAtStart{m_offlineInventory};
    static inline bool m_loggedInSocial = false;
    static inline const StartState m_loggedInSocialAtStart{m_loggedInSocial};
};

} // namespace QovGameLogic
