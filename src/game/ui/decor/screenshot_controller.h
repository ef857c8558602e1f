#pragma once

#include "game/prelude.h"

#include "engine/render/texture.h"

namespace QovGameLogic {

/// Captures a part of the screen without smoothed edges. It needs a window: in a run that draws nothing, it waits.
class ScreenshotController : public Component {
public:
    /// In pixels of the drawn screen, from its bottom left.
    void TakeScreenshot(float startX, float startY, float endX, float endY);

    TexturePtr screenshot;
    Event<> ScreenReadyEvent;

private:
    void OnFrameDrawn(int originX, int originY);

    Bounds2 captureRect;
    int oldAntiAliasingSettings = 0;
    /// Frames still to be drawn before the capture; 0 when none is wanted.
    int noAACountdown = 0;
};

} // namespace QovGameLogic
