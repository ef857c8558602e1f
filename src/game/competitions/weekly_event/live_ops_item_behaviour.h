#pragma once

#include "game/prelude.h"

#include "game/competitions/weekly_event/live_ops_progression.h"
#include "game/tricks/cards/card_model.h"
#include "protocol/rewards.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic::LiveOps {

/// One prize of the weekly event's screen: below its score, reached and ready to claim, or claimed.
class LiveOpsItemBehaviour : public Component {
public:
    /// The tile as the screen's template makes it.
    static LiveOpsItemBehaviour& Create(Node& parent);

    void UpdateStatus(const LiveOpsPrize& prize, bool alreadyClaimed, int index);
    void SetInfo();
    void SetReward(const LiveOpsPrize& prize, bool alreadyClaimed, int index);
    /// The ready button's handler.
    void Clain();

    [[nodiscard]] bool IsClaimed() const { return m_alreadyClaimed; }
    [[nodiscard]] const LiveOpsPrize& GetPrize() const { return m_prize; }

    Ref<Image> m_prizeImage;
    Ref<Text> m_titleTxt, m_score, m_claimTxt;
    Ref<Button> m_runningButton, m_readyButton;
    Ref<Node> check, m_visualRunning, m_visualReady;

private:
    void GrantCurrency();
    void GrantBag(const char* bag);
    void GrantStar();
    void ReceiveCurrency();
    void RevealBag(const protocol::RewardBagPrize& bag, const std::string& bagId);
    void ReceiveStar(const CardPtr& card);
    void MarkClaimed();
    /// Ends a claim that the service refused or never answered.
    void Fail();
    [[nodiscard]] int Score() const { return m_progress ? m_progress->Score : 0; }

    bool m_alreadyClaimed = false;
    bool m_claiming = false;
    int m_index = 0;
    LiveOpsPrize m_prize;
    std::optional<LiveOpsProgression> m_progress;
};

} // namespace QovGameLogic::LiveOps
