#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Plays the match again through the `SceneCallBTN` on its node: for free, for a video, or for a champion's energy.
class RetryButton : public Component {
public:
    void OnEnable() override;
    void OnRetryClick();

    bool requireAdToRetry = false;

private:
    void RetryForVideo();
    void OnVideoError();
    void CallGameScene();
};

} // namespace QovGameLogic
