#pragma once

#include "game/prelude.h"

#include "game/data/actor_list.h"
#include "game/modes/challenges/challenge.h"
#include "game/tricks/cards/card_model.h"
#include "protocol/level_up_result.h"
#include "protocol/star_draw.h"

namespace nd {
class Animator;
}

namespace QovGameLogic {

class StarsRandomizeController;

ND_ENUM(CharacterProgressState, Start, Challenging, ChallengeWin, CardLevelUpChallengeWin, CardLevelUpChallengeLost,
        ChallengeCardReceived);

/// A player's level and a star's level are both won by beating a star. This chooses the star, makes the challenge and
/// gives its reward. It lives in the main menu; its static fields carry the flow through the match and back.
class CharacterProgressManager : public Component {
public:
    /// The current list holds one star more than this, as many as the service lets a level's draw choose from.
    static constexpr int MAX_ACTOR_LIST_CONT = protocol::StarDrawChoices - 1;

    /// Null outside the main menu.
    static inline Ref<CharacterProgressManager> instance;
    static inline const StartState instanceAtStart{instance};
    /// The stars whose cards spin in the level-up alert.
    static inline CardList currentActorCardModelList;
    static inline const StartState currentActorCardModelListAtStart{currentActorCardModelList};
    /// The star to beat for the player's next level.
    static inline CardPtr selectedCardModel;
    static inline const StartState selectedCardModelAtStart{selectedCardModel};
    static inline CharacterProgressState state = CharacterProgressState::Start;
    static inline const StartState stateAtStart{state};
    /// While it is set, a match is the upgrade challenge of this card.
    static inline CardPtr cardToLevelUp;
    static inline const StartState cardToLevelUpAtStart{cardToLevelUp};
    /// That challenge leads back to the card's details, not to the roster.
    static inline bool backToTrickInfo = false;
    static inline const StartState backToTrickInfoAtStart{backToTrickInfo};

    void Wake() override;

    // The stars.
    void BuildStarChallengeSequence();
    void SetCurrentActorList();
    /// The star cards outside the deck, those not owned first.
    [[nodiscard]] static CardList GetActorCardsList();
    [[nodiscard]] static CardPtr GetActorCardModel(std::string_view actorName);
    /// A star without a card is replaced by one of the current list.
    static void SelectActor(ActorList actor);
    /// The star that the title data sets for a player level; `Default` where one is drawn.
    [[nodiscard]] static ActorList FixedActor(int level);
    /// `mementos` holds the star's grade for each movement of the tricks.
    [[nodiscard]] static std::shared_ptr<Challenge> GenerateChallengeObject(const CardPtr& card,
                                                                            const std::vector<int>& tricks,
                                                                            const std::vector<int>& mementos);

    // The draw.
    /// Selects `actor`, or for `Default` the drawn star. Calls back unless the service fails to draw.
    void LevelUpWindowSetup(ActorList actor, Action callbackOnFinishRandomize);
    void RandomizeWithAd();
    void PayActorRandomize();

    // The rewards.
    /// Wins the selected star, and asks the service for the player's level and bag.
    void ChallengeRewardReceived();
    /// Raises `cardToLevelUp` by a level, for its price in coins.
    static void UpgradeActorCard();
    /// For a reward that gives a star whom the player already has. It leaves `cardToLevelUp` as it was.
    static void UpgradeDuplicateStar(CardPtr card);
    /// A few trick cards, for a bag that no service has filled.
    [[nodiscard]] static std::vector<protocol::RewardRoll> GetOfflineRolls();

    /// Empty in the offline edition, and while the service has not answered.
    std::optional<protocol::PlayerLevelUpResult> playerLevelUpResult;
    CardList starChallengeSequence;
    Ref<StarsRandomizeController> m_randomizeController;
    Ref<Animator> cardsAnimator;

private:
    Routine SpinAfterEnterAnimation();
    void ShowDraw(ActorList actor);
    void EndSpin();
    static void UpdateCurrentActorCardModelList();
    static void HandleOfflineLevelUp(int trickId);
    static void HandleLevelUpResult(const protocol::PlayerLevelUpActorResult& result);

    RoutineHandle m_spin;
};

} // namespace QovGameLogic
