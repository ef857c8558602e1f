/*
 * Declares the modal that shows the energy balance and sells the refill. The scene's builder fills
 * the public refs, which the private overrides then use.
 */
#pragma once

#include "game/prelude.h"

#include "engine/ui/button.h"
#include "game/app/widgets/countdown_ui.h"
#include "game/progression/energy/base_energy_ui_behaviour.h"

namespace QovGameLogic {

/// Says when the next point of energy arrives, and sells the refill.
class EnergyModalBehaviour : public BaseEnergyUIBehaviour {
public:
    static constexpr const char* SCENE_NAME = "EnergyModal";

    // Static, like the two below, so that callers and button handlers need no instance.
    static void Show();
    static void Close();
    static void RefillEnergy();

    Ref<CountdownUI> m_countdown;
    Ref<Text> m_energyText, m_refillPriceText, m_MoreInText;
    Ref<Node> pipRow, timeRow;
    Ref<Button> refillButton;

private:
    void OnRefill() override;
    void HandleFinishRefresh() override;
    void UpdateCountDown(TimeSpan left) override;
};

} // namespace QovGameLogic
