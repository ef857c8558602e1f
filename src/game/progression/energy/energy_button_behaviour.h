#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"
#include "game/progression/energy/base_energy_ui_behaviour.h"

namespace QovGameLogic {

/// The energy as five bolts, with the time to the next. While one is missing, a tap offers the refill.
class EnergyButtonBehaviour : public BaseEnergyUIBehaviour {
public:
    static constexpr Vec2 Size{310, 72};

    static EnergyButtonBehaviour& Create(Node& parent);

    void OnClickButton();

private:
    void OnRefill() override;
    void HandleFinishRefresh() override;
    void UpdateCountDown(TimeSpan left) override;

    Ref<Text> m_countDownText;
    Ref<Node> m_layoutTransform, m_plusButton;
};

} // namespace QovGameLogic
