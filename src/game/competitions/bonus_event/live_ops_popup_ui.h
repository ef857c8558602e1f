#pragma once

#include "game/competitions/bonus_event/base_live_ops_ui.h"

namespace QovGameLogic {

/// The bonus banner's pop-up, which also tells what the bonus gives.
class LiveOpsPopupUI : public BaseLiveOpsUI {
public:
    void InitializeUI(const LiveOpsBonus& bonus, Action onLiveBarClickCallback) override;
    void UpdateLocalizations(const LiveOpsBonus& bonus) override;

    Ref<Text> LiveOpsDescription, LiveOpsRewardDescriptionText;
};

} // namespace QovGameLogic
