/*
 * Reads a rectangle of the screen at a quality level chosen for its lack of edge smoothing.
 * TakeScreenshot lowers the level and subscribes to drawn frames; OnFrameDrawn counts them down,
 * reads the pixels, restores the level and then raises ScreenReadyEvent.
 */
#include "game/ui/decor/screenshot_controller.h"

#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace QovGameLogic {
namespace {

/// The best quality level that does not smooth edges.
int UnsmoothedLevel() {
    int level = Quality::Level();
    while (level > 0 && Quality::Levels()[level].samples > 0) --level;
    return level;
}

} // namespace

void ScreenshotController::TakeScreenshot(float startX, float startY, float endX, float endY) {
    // While a capture is pending the current level is already the lowered one, so a second request
    // must not save it or subscribe again.
    if (noAACountdown == 0) {
        oldAntiAliasingSettings = Quality::Level();
        Renderer::FrameDrawn().Add(this,
                                   [this](const Renderer::Viewport& screen) { OnFrameDrawn(screen.x, screen.y); });
    }
    Quality::SetLevel(UnsmoothedLevel());
    captureRect = {{startX, startY}, {endX, endY}};
    noAACountdown = 2;
}

void ScreenshotController::OnFrameDrawn(int originX, int originY) {
    if (--noAACountdown > 0) return;
    Renderer::FrameDrawn().RemoveOwner(this);
    const glm::ivec2 corner{glm::round(captureRect.min)}, size{glm::max(glm::round(captureRect.Size()), Vec2{1})};
    screenshot = Renderer::ReadFrame({originX + corner.x, originY + corner.y, size.x, size.y});
    Quality::SetLevel(oldAntiAliasingSettings);
    ScreenReadyEvent();
}

} // namespace QovGameLogic
