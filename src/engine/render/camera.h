#pragma once

#include <cstdint>

#include "engine/render/lighting.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"

namespace nd {

/// Looks along its node's z axis. Screen positions are in points, from the bottom left.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";
    static constexpr std::uint32_t AllLayers = ~0u;

    enum class Clear {
        /// Starts from `background`.
        Color,
        /// Draws over what the cameras and canvases before it drew.
        Depth,
    };

    /// The oldest enabled camera whose node is tagged "MainCamera"; null when there is none.
    static Camera* Main();
    static constexpr std::uint32_t LayerBit(int layer) { return 1u << layer; }

    /// z is the distance ahead of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen, float distance) const;
    Ray ScreenToRay(Vec2 screen) const;
    /// The height in metres of what is seen at that distance.
    float ViewHeightAt(float distance) const;
    /// Width over height of what it draws.
    float Aspect() const;
    /// How far a screen taller than the drawn shape opens the view up and down, so that it still sees as wide: 1 for
    /// a picture, or a screen of that shape or wider.
    float Heightening() const;
    bool Sees(int layer) const { return (layerMask & LayerBit(layer)) != 0; }
    View GetView() const;
    /// Moves to `eye`, in the world, and turns towards `target`.
    void Aim(Vec3 eye, Vec3 target);

    /// From the bottom to the top of the picture, in degrees, on a screen of the shape that screens are drawn for.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half of the height that an orthographic camera sees.
    float orthographicSize = 1;
    float nearPlane = 0.1f, farPlane = 300;
    /// Width over height of the texture that the camera draws into; 0 for the screen's, whatever its shape.
    float aspect = 0;
    std::uint32_t layerMask = AllLayers;
    Clear clear = Clear::Color;
    Color background{0.086f, 0.055f, 0.227f, 1};
    Lighting lighting;
    /// Cameras and overlay canvases draw by rising order; a camera goes before a canvas of the same order.
    int order = -100;
};

/// Adds a child tagged as the main camera.
Camera& AddMainCamera(Node& parent);

} // namespace nd
