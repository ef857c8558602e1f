#pragma once

#include "game/prelude.h"

#include "game/tricks/cards/card_model.h"

namespace QovGameLogic {

ND_ENUM(CharacterProgressState, Start, Challenging, ChallengeWin, CardLevelUpChallengeWin, CardLevelUpChallengeLost,
        ChallengeCardReceived);

// PENDING: the level-up challenges. This is only what the results tell them.
class CharacterProgressManager {
public:
    static inline CharacterProgressState state = CharacterProgressState::Start;
    static inline CardPtr cardToLevelUp;
};

} // namespace QovGameLogic
