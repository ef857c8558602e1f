/*
 * Paints a canvas by walking its nodes depth first, turning their y-up space into the painter's
 * y-down one. PaintNode saves the painter, sets transform, fade and greyness, paints the node's
 * graphics, clips, paints the children and restores. What a node sets therefore holds for its
 * whole subtree and does not reach its siblings.
 */
#include "engine/core/screen_shape.h"
#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"

namespace nd {
namespace {

// Outlines, glows and rays reach beyond their rectangle, so only what lies this far out of sight is passed over.
constexpr float Overhang = 700;

/// The flat part of a transform, between two spaces that both have y flipped to run down.
Affine Flattened(Vec3 x, Vec3 y, Vec3 origin) {
    // Flipping y on both sides negates just the mixed terms. A quarter turn anticlockwise, x = (0,
    // 1) and y = (-1, 0), becomes (0, -1) and (1, 0), which still looks anticlockwise with y down.
    return {{x.x, -x.y}, {-y.x, y.y}, {origin.x, -origin.y}};
}

Affine ToParent(const Node& node) {
    const Quat rotation = node.LocalRotation();
    const Vec3 scale = node.LocalScale();
    return Flattened(rotation * Vec3{scale.x, 0, 0}, rotation * Vec3{0, scale.y, 0}, node.LocalPosition());
}

Area AreaOf(const Node& node) {
    // The top edge is the negated maximum: bounds with y from 0 to 40 give a top of -40 and a
    // height of 40.
    const Bounds2 bounds = node.LocalBounds();
    return {bounds.min.x, -bounds.max.y, bounds.Size().x, bounds.Size().y};
}

void PaintGraphics(const Node& node, Area area, Painter& painter) {
    for (Component* component : node.Components()) {
        auto* const graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->IsEnabled() || !painter.Sees(area.Inset(-Overhang))) continue;
        painter.Save();
        painter.Translate(area.Corner());
        Contain(graphic, [&] { graphic->Paint(painter, area.Size()); });
        painter.Restore();
    }
}

void PaintNode(const Node& node, const Affine& transform, Painter& painter) {
    const Group* const group = node.Get<Group>();
    // A fully faded group, or a node scaled to nothing, hides its children too, so the whole
    // subtree is skipped.
    if ((group && group->alpha <= 0) || transform.Determinant() == 0) return;
    painter.Save();
    painter.Transform(transform);
    if (group) painter.Fade(Clamp01(group->alpha));
    if (group && group->greyness > 0) painter.Desaturate(group->greyness);

    const Area area = AreaOf(node);
    PaintGraphics(node, area, painter);
    // Set after the node's own graphics, so that it cuts only the children.
    if (const Clip* clip = node.Get<Clip>()) painter.Clip(area, clip->radius);
    for (const Node* child : node.Children()) {
        if (child->IsActive() && !child->Get<Canvas>()) PaintNode(*child, ToParent(*child), painter);
    }
    painter.Restore();
}

} // namespace

void PaintCanvas(Canvas& canvas, Painter& painter) {
    const Node& root = canvas.node();
    // The root's own transform is left out: its rectangle's top left corner lands on the origin.
    if (canvas.mode == Canvas::Mode::World) return PaintNode(root, {.origin = -AreaOf(root).Corner()}, painter);
    const Mat4& world = root.WorldMatrix();
    // World y runs up from the bottom of the screen. Taking off the height before the flip sends
    // the top edge to 0 and the bottom edge to the height.
    PaintNode(root, Flattened(Vec3{world[0]}, Vec3{world[1]}, Vec3{world[3]} - Vec3{0, ScreenShape::Height(), 0}),
              painter);
}

} // namespace nd
