#pragma once

#include "game/prelude.h"

#include "game/competitions/weekly_event/live_ops_manager.h"

namespace QovGameLogic {

class BaseLiveOpsUI;

/// The bonus event's banner: a strip with the time left to midnight UTC, and a pop-up that explains the bonus. Nothing
/// starts the bonus check, so it switches itself off when it is made.
class LiveOpsController : public Component {
public:
    static constexpr const char* SCENE_NAME = "LiveOps";

    void Wake() override;

    /// What the bonus check's answer starts.
    void OnBonusChecked(LiveOpsManager::LiveOpsStatus status, const std::optional<LiveOpsBonus>& bonus);
    void OnLiveOpsBarClicked();
    void OnPopUpClicked();

    Ref<BaseLiveOpsUI> m_bar, m_popUp;

private:
    Routine Timer();
    void ShowTimeLeft(TimeSpan left);
};

} // namespace QovGameLogic
