/*
 * Common base of the bonus strip and the pop-up, which holds the bonus on show and the click
 * action, while derived widgets may override how the texts are filled.
 */
#pragma once

#include "game/prelude.h"

#include "game/competitions/weekly_event/live_ops_manager.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {

class CountdownUI;

/// A widget of the bonus banner, which follows the player's language.
class BaseLiveOpsUI : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitializeUI(const LiveOpsBonus& bonus, Action onLiveBarClickCallback);
    virtual void UpdateLocalizations(const LiveOpsBonus& bonus);
    void UpdateLocalize();
    void OnLiveOpsPopUpClick();
    void UpdateTimer(const std::string& text);
    void HandleClockFinished();

    Ref<Text> LiveOpsNameText;
    Ref<Image> LiveOpsImage;
    Ref<CountdownUI> LiveOpsCountDown;

protected:
    // Empty until InitializeUI, and a click before then does nothing.
    Action m_onLiveOpsClickCallback;
    LiveOpsBonus m_currentBonus;
};

} // namespace QovGameLogic
