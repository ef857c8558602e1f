/*
 * Places one camera anchor for each view in the table and picks the anchor that suits a kind of
 * item. The names link the two halves, so AddAnchors must have run on the stage before a move can
 * find its target.
 */
#include "game/characters/shop/shop_camera.h"

#include "game/ui/camera/camera_controller.h"

namespace QovGameLogic::ShopCamera {
namespace {

struct View {
    const char* anchor;
    Vec3 subject;
    float distance;
    /// Degrees down, and round the subject.
    float pitch, yaw;
};

constexpr View Views[]{
    {Base, {0, 0.88f, 0}, 3.6f, 2, 0},        {Top, {0, 1.55f, 0}, 1.6f, 0, 10},    {Ball, BallSpot, 0.9f, 14, 22},
    {Middle, {0, 1.33f, 0}, 2.05f, 0, -8},    {Bottom, {0, 0.62f, 0}, 2.1f, 4, 10}, {Foot, {0, 0.25f, 0}, 1.4f, 10, 24},
    {Celebration, {0, 1.05f, 0}, 4.1f, 0, 0}, {Gender, {0, 1.38f, 0}, 2.1f, 0, 0},
};

/// Tilting further down by this much lifts the subject into the middle of what the panel leaves free.
constexpr float PanelTilt = 5.8f;

} // namespace

void AddAnchors(Node& stage) {
    for (const View& view : Views) {
        Node& anchor = stage.AddChild(view.anchor);
        anchor.SetEuler({view.pitch, view.yaw, 0});
        // Steps back from the subject along the line of sight, so the angles must be set first.
        // Base looks 2 degrees down from 3.6 away and so stands about 0.13 above its subject.
        anchor.SetPosition(view.subject - anchor.Forward() * view.distance);
        // Comes after the position is set, so the camera tilts on the spot and the subject moves
        // up in the picture.
        anchor.Rotate({PanelTilt, 0, 0});
    }
}

// Base and Gender have anchors too, but no kind leads to them from here.
void UpdateCameraPosition(CosmeticType type) {
    switch (type) {
        case CosmeticType::Hair:
        case CosmeticType::Hats:
        case CosmeticType::Glasses: return CameraController::MoveToCustomPosition(Top);
        case CosmeticType::Ball: return CameraController::MoveToCustomPosition(Ball);
        case CosmeticType::Shirt:
        case CosmeticType::Bracelet: return CameraController::MoveToCustomPosition(Middle);
        case CosmeticType::Pants: return CameraController::MoveToCustomPosition(Bottom);
        case CosmeticType::Socks:
        case CosmeticType::Shoes: return CameraController::MoveToCustomPosition(Foot);
        case CosmeticType::Celebration: return CameraController::MoveToCustomPosition(Celebration);
        default: return;
    }
}

} // namespace QovGameLogic::ShopCamera
