#pragma once

#include "game/prelude.h"

#include "game/economy/bags/lootbox_model.h"

namespace nd {
class Button;
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

/// The button of one bag slot. Its look and what a tap does follow the slot's state.
class LootboxView : public Component {
public:
    /// It stays hidden until it is given a slot.
    static LootboxView& Create(Node& container, int id);

    /// `step` is its turn in popping in, from 1. `animateBag` makes it pulse.
    void Settings(const LootboxModel& model, DateTime serverTime, int step, bool animateBag);
    /// False keeps taps away; true gives back whatever the state allows.
    void SetUsable(bool usable);

    void OnClick();
    /// Asks the service whether the bag is ready.
    void ReceivePrizeState() const;
    void OnClickReward() const;
    void CanOpenTrigger() const;

    void Update() override;

private:
    void ShowState();
    /// Again at a change of language, as the slot's other texts follow their keys.
    void ShowStartLabel();
    void ScheduleReminder() const;
    [[nodiscard]] TimeSpan TimeLeft() const;
    void AskWhenDue();

    Ref<Button> m_button;
    Ref<Image> _boxImage, m_progress;
    Ref<Text> _feedback, m_startLabel;
    Ref<Node> m_tile, m_panel, _shineFX, lockedIcon, m_readyLabel, m_emptyLabel, m_startRow;
    /// The ghost of a bag in the well beneath, which marks an empty slot.
    Ref<Node> m_emptyWell;

    LootboxModel _model;
    /// When the running countdown ends on the device's clock, so that it goes on while the menu is hidden.
    std::optional<DateTime> m_end;
    double m_totalMinutes = 0;
    /// A service whose clocks disagree keeps calling a bag due that it still holds unlocking: until it agrees, the
    /// slot asks again only after a pause that grows, rather than at every frame.
    static constexpr TimeSpan FirstPause = TimeSpan::FromSeconds(2);
    std::optional<DateTime> m_nextAsk;
    TimeSpan m_pause = FirstPause;
};

} // namespace QovGameLogic
