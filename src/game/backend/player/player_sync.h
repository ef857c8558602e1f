#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"

namespace QovGameLogic {

/// Brings the player's state in GameSettings from the service, and the player's choices to it. In the offline edition
/// the network manager's stand-in answers, and what is saved goes to the local snapshot.
class PlayerSync {
public:
    enum class ProfileFailure {
        NoAnswer,
        /// The account exists, but its set-up never ran.
        NotSetUp
    };

    /// Without an answer the old values stay, and `onFailure` runs in place of `onLoaded`.
    static void LoadInventory(Action onLoaded, bool showLoading, Action onFailure = {});
    /// Replaces the user, whose card lists are then empty until BuildCardLists.
    static void LoadProfile(Action onLoaded, bool showLoading, std::function<void(ProfileFailure)> onFailure = {});
    static void UpdateReputation();
    /// Brings the level, experience, coins, gems and cards back to what the service holds, for after a request whose
    /// answer was lost. Nothing changes where the service does not answer, nor in the offline edition.
    static void RefreshFromService(Action onRefreshed = {});

    /// In the offline edition it writes the snapshot and does not call back.
    static void SaveCosmetics(Action onSaved, bool showLoading);
    static void SetUserSummon(ActorList summon);
};

} // namespace QovGameLogic
