#pragma once

#include "game/prelude.h"

#include <memory>
#include <string>
#include <vector>

#include "game/characters/animation/actor.h"
#include "game/match/match_types.h"
#include "game/match/rules/care_taker.h"
#include "game/modes/challenges/challenge.h"

namespace QovGameLogic {

struct TrickData;

/// What a menu hands over to the next match. Nothing clears it, so reloading the scene plays the same match again.
struct GameAppDirector {
    static inline std::string deckName;
    static inline const StartState deckNameAtStart{deckName};
    /// Only its `type` matters: it names the folder of the deck.
    static inline Actor deckActor;
    static inline const StartState deckActorAtStart{deckActor};
    static inline GameMode currentModeToSet = GameMode::SeeingChallengeResult;
    static inline const StartState currentModeToSetAtStart{currentModeToSet};
    /// The trick of a `Testing` run.
    static inline std::shared_ptr<TrickData> trick;
    static inline const StartState trickAtStart{trick};
    static inline std::shared_ptr<Challenge> currentChallenge;
    static inline const StartState currentChallengeAtStart{currentChallenge};
    /// The friend to whom the coming challenge goes, if any.
    static inline std::string socialNetworkFriendBackendId;
    static inline const StartState socialNetworkFriendBackendIdAtStart{socialNetworkFriendBackendId};

    /// Whether the next challenge is a level-up challenge.
    [[nodiscard]] static bool isLevelUpChalange();

    static void CallGame(std::string newDeckName, ActorList newActor, GameMode modeToSet);
    static void CallPlayerChallenge(std::string name, ActorList actor);
    static void CallPlayerGame(std::string name, ActorList actor);
    static void CallGameScene(std::string name, ActorList actor);
    /// The deck as its loader names it: "Tutorial/3".
    static std::string DeckName();
    static void LoadTestTrick(std::shared_ptr<TrickData> testTrick);
    static CareTaker LoadChallengeInputs(const std::vector<int>& inputs);
};

} // namespace QovGameLogic
