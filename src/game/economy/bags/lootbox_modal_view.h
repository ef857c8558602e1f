#pragma once

#include "game/prelude.h"

#include <array>

#include "game/economy/bags/lootbox_model.h"
#include "game/economy/rewards/reward_model.h"
#include "protocol/server_functions.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// What a bag holds and how long it takes, with the ways to start it, hurry it or open it at once.
class LootboxModalView : public Component {
public:
    static inline Ref<LootboxModalView> Instance;
    static inline const StartState InstanceAtStart{Instance};

    /// Each shows the modal when the service has described the bag.
    void OpenStartLootboxModal(const LootboxModel& model);
    void OpenLockedLootboxModal(const LootboxModel& model);
    void OpenCountDownLootboxModal(const LootboxModel& model, TimeSpan currentTimeSpan);
    void Hide();

    void OnClickStartTraining();
    /// For gems; free while a lesson is on screen.
    void OnClickCompleteNow();
    void OnCompleteMeNowWithAds();
    void OnClickSkip30Minutes();
    void RemoveListeners();

    void Wake() override;
    void Update() override;

    Ref<Text> m_bagTitleText, m_coinsText, m_timeText, _feedback, m_purchaseMinutesText, completeNowCostText;
    Ref<Image> m_bagImage;
    /// The counts of common, rare and epic cards. Each is shown and hidden with its parent.
    std::array<Ref<Text>, 3> m_cardLines;
    Ref<Button> m_StartTrainingButton, m_completeNowButton, m_completeRewardAdsButton, Skip30MinButtoon;
    Ref<Node> PanelCost, _cantStartWarningFeedback;

private:
    void Open(const LootboxModel& model, std::optional<TimeSpan> left);
    void Fill(const Rewardbag& bag);
    void FillContents(const Rewardbag& bag);
    void ShowButtons();
    void CompleteLessonBag();
    void Complete(bool isAds);
    void OnCompleted(const protocol::OrError<protocol::BagPurchase>* reply, const std::string& type, bool isAds);
    void SkipMinutes();
    [[nodiscard]] TimeSpan TimeLeft() const;
    [[nodiscard]] protocol::SlotBagArgument BagArgument() const;

    LootboxModel _model;
    /// When the bag is ready, on the device's clock; none unless it is unlocking.
    std::optional<DateTime> m_end;
    /// The title of the last bag that was offered to be started.
    /// One video finishes the bag.
    bool m_canBeCompleted = false;
};

} // namespace QovGameLogic
