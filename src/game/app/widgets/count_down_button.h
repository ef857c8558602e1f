#pragma once

#include "game/prelude.h"

#include "engine/tween/tween.h"
#include "game/app/widgets/base_click_block.h"
#include "game/backend/records.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// Blocks its button for some minutes from the moment that its key joins CountDownManager's reset list. The end time
/// is kept in the preference of that key, so it outlasts a restart.
class CountDownButton : public BaseClickBlock {
public:
    std::string Key;
    int MinutesToReset = 2;
    /// Without the label there is no countdown, and the button frees itself only when it is next enabled.
    Ref<Text> m_countDownText;
    /// Shown while blocked; optional.
    Ref<Node> DisableObject;
    bool UseAlert = false;
    std::string LocalizedTitleKey;
    std::string LocalizedDescriptionKey;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    [[nodiscard]] bool IsBlocked() const { return isBlocked; }
    void OnBlockedClick();

private:
    void Check();
    void OnServerTime(DateTime now);
    void OnTimeUnknown(const ErrorReply& error);

    bool isBlocked = false;
    TimeSpan countDownTimeSpan;
    /// Seconds until the label next changes.
    float countDownTimeDown = 0;
    Tween m_retry;
};

} // namespace QovGameLogic
