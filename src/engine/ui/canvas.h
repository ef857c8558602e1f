#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace nd {

class Camera;
class Painter;

/// The root of a tree of UI nodes. A canvas inside another keeps its place there but draws by its own order.
class Canvas : public Component {
public:
    enum class Mode {
        Overlay,
        /// Laid out like an overlay, but drawn with its camera: what is nearer than `planeDistance` covers it.
        CameraSpace,
        /// A flat thing in the world, placed by its node. It takes no touches.
        World
    };

    /// The enabled canvases, in drawing order: by `order`, then by age.
    [[nodiscard]] static std::vector<Canvas*> Sorted();

    Mode mode = Mode::Overlay;
    int order = 0;
    /// The main camera when unset.
    Ref<Camera> camera;
    float planeDistance = 6;
    /// Kept over the screen's safe area (all of the screen but what a notch or a home bar keeps), whose shape may
    /// change at any frame.
    bool coversScreen = false;

    /// Fits each canvas that covers the screen, and each `ScreenEdges`, to the screen's present shape. Called by the
    /// frame before the layouts.
    static void FitAllToScreen();
};

/// Stretches each side of a node that lies on a side of its screen's canvas out past the safe area to the screen's
/// very edge: for backdrops, scrims, shades and whatever else must leave no strip uncovered. The node's placement as
/// it stands when first fitted is the one for a screen with no notch.
class ScreenEdges : public Component {
public:
    void FitToScreen();

private:
    std::optional<Placement> m_own;
};

/// Makes the node an overlay canvas that covers the screen, whatever its parent.
Canvas& AddCanvas(Node& node, int order = 0);

/// Paints from the top left of the screen (of the canvas's own rectangle for a world canvas), y down.
void PaintCanvas(Canvas& canvas, Painter& painter);

} // namespace nd
