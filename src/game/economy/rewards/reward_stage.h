#pragma once

#include "game/prelude.h"

#include "game/economy/rewards/reward_model.h"

namespace nd {
class Image;
class Painter;
class Text;
} // namespace nd

namespace QovGameLogic {

class BagModel;
namespace kit {
class CardView;
class BarView;
} // namespace kit

/// The show of the reward screen. The bag jumps and opens, a ball shoots out of it, and bursts into the prize. It runs
/// on real time, whatever the screen below has done to the clock.
class RewardStage : public Component {
public:
    /// In points from the top of the drawn height, which stands on the screen's foot: where the handle of the open bag
    /// reaches, which what is shown above it keeps clear of.
    static constexpr float OpenBagTop = 1270;

    /// Fills `parent`, which covers the screen.
    static RewardStage& Build(Node& parent);

    /// Plays the show from its start, for that entry.
    void Present(const RewardModel& entry);
    /// Takes the prize away, and leaves the bag open.
    void Clear();

    void Update() override;

    /// Comes and goes with the prize: the place for its texts and buttons.
    Ref<Node> details;

private:
    /// How far above its rest the closed bag waits, in points, and at what scale.
    struct Waiting {
        float rise = 0, scale = 1;
    };
    [[nodiscard]] static Waiting WaitingOnThisScreen();

    void BuildBag();
    void BuildCard();
    void FillCard(const CardModel& card, unsigned copies);
    void PoseBag();
    void PosePrize();
    void PaintLight(Painter& painter) const;
    void PaintBurst(Painter& painter) const;

    Ref<BagModel> m_bag;
    Ref<Node> m_bagView, m_prize, m_cardBack, m_cardFront, m_newTag, m_confetti;
    Ref<kit::CardView> m_card;
    Ref<kit::BarView> m_copies;
    Ref<Image> m_picture;
    Ref<Text> m_rarity, m_count;
    Color m_light;
    bool m_isCard = false, m_isOpen = false;
    /// Seconds since the present show began; none between shows.
    std::optional<float> m_age;
    float m_clock = 0;
    /// From 0 while the bag waits in the middle to 1 once it stands below.
    float m_drop = 0;
    float m_copiesFill = 0;
    Vec2 m_bagRest{0};
    Waiting m_waiting;
};

} // namespace QovGameLogic
