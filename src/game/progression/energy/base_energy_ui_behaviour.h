#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// A widget that shows the energy. It asks the service when it appears, and again whenever a point is due.
class BaseEnergyUIBehaviour : public Component {
public:
    static constexpr int Pips = 5;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool ShowLoadingOnRefresh = false;

protected:
    virtual void OnRefill() { m_timerRoutine.Stop(); }
    virtual void HandleFinishRefresh() = 0;
    virtual void UpdateCountDown(TimeSpan left) = 0;
    void InitializeRefresh();

    /// Fills a row with one bolt for each point that the player can hold.
    static void ShowPips(Node& row, float pipSize);

private:
    void HandleEnergy();
    Routine CountDown(TimeSpan left);

    RoutineHandle m_timerRoutine;
};

} // namespace QovGameLogic
