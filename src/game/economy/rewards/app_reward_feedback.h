#pragma once

#include "game/prelude.h"

#include "game/economy/rewards/reward_model.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

class CollectedRewards;
class RewardButton;
class RewardStage;

/// The reward screen: a bag that gives up its contents one tap at a time. Prizes reach it through
/// `LootboxController::ShowPrizes`, which also queues them and adds them to the player's.
class AppRewardFeedback : public Component {
public:
    using LootBoxInfo = QovGameLogic::LootBoxInfo;
    ND_MEMBER_ENUM(RewardStates, Closed, Open, Finished);

    static constexpr const char* SceneName = "RewardFeedbackScene";

    /// What the next opening shows. It is empty again once the screen has gone.
    static inline RewardList REWARDS;
    static inline const StartState REWARDSAtStart{REWARDS};
    static inline Action lootBoxCallbackDelegate;
    static inline const StartState lootBoxCallbackDelegateAtStart{lootBoxCallbackDelegate};
    /// The bag of the last prize, whose coins a video can double.
    static inline LootBoxInfo LootBox;
    static inline const StartState LootBoxAtStart{LootBox};
    /// The next opening belongs to a lesson.
    static inline bool IsTutorial = false;
    static inline const StartState IsTutorialAtStart{IsTutorial};
    /// Raised when the last entry has been collected, or the screen goes before that.
    static inline Event<> OnFinished;
    static inline const StartState OnFinishedAtStart{OnFinished};
    /// Raised as the page goes and the prizes fly off to the screen below, which must be in sight by then.
    static inline Event<> OnLeaving;
    static inline const StartState OnLeavingAtStart{OnLeaving};

    /// Shows `REWARDS` over whatever is open. It adds nothing to the player's.
    static void Show(Action onClose = {});
    /// From `Show` until the screen has gone.
    [[nodiscard]] static bool IsOpen();

    void OnClickNext();
    void OnClickSkip();
    /// Puts the card that is shown into the deck, if there is room.
    void OnCardClick();
    void RemoveFeedbackScreen();

    void Start() override;
    void OnDestroy() override;

    Ref<Text> title, description, quantity, prizeCounter;
    /// The bag, and the prize that comes out of it.
    Ref<RewardStage> stage;
    Ref<CollectedRewards> rewardList;
    Ref<Node> feedbackScreen, rewardScreenContent, nextButton, m_doneButton, m_equipButton;
    /// Invites the next tap.
    Ref<Text> hint;
    Ref<RewardButton> m_rewardCustomButton;

private:
    static void Dispose(bool ofLesson);
    void OpenBag();
    void ShowEntry();
    void ShowButtons(const RewardModel& entry);
    void CollectEntry();
    Routine DelayNextButton();
    void Finish();
    Routine Leave();
    void OfferDoubleCoins();
    void ShowCount(std::size_t count);
    [[nodiscard]] CardPtr ShownCard() const;

    RewardList m_entries;
    std::size_t _rewardsCount = 0;
    RewardStates m_rewardState = RewardStates::Closed;
    RoutineHandle m_nextDelay;
    bool m_localIsTutorial = false;
    bool m_leaving = false;
};

} // namespace QovGameLogic
