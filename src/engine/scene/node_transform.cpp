/*
 * Computes a node's place, rotation and rectangle from its own values and its parent's. Setters
 * store local values and call Invalidate; WorldMatrix rebuilds the cached matrix when next asked.
 * With a placement, x and y come from the parent's rectangle through AnchorPoint, while z stays in
 * m_position.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace nd {

Vec3 Node::LocalPosition() const {
    return m_placement ? Vec3{AnchorPoint() + m_placement->position, m_position.z} : m_position;
}

void Node::SetLocalPosition(Vec3 position) {
    m_position = position;
    // With the anchor point at (100, 50), a local position of (130, 40) is stored as (30, -10).
    if (m_placement) m_placement->position = Vec2{position} - AnchorPoint();
    Invalidate();
}

void Node::SetLocalRotation(Quat rotation) {
    m_rotation = rotation;
    Invalidate();
}

void Node::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

const Mat4& Node::WorldMatrix() const {
    if (!m_worldStale) return m_world;
    Mat4 local = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4{LocalPosition(), 1};
    // Asking the parent first also refreshes it, so a node with a fresh matrix has fresh
    // ancestors; the early return in Invalidate counts on that.
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    m_worldStale = false;
    return m_world;
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

void Node::SetPosition(Vec3 position) {
    const Vec3 local = m_parent ? m_parent->ToLocal(position) : position;
    // Under a parent scaled to nothing there is no such place.
    if (std::isfinite(local.x + local.y + local.z)) SetLocalPosition(local);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(m_parent ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return Vec3{WorldMatrix() * Vec4{localPoint, 1}};
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    return Vec3{glm::inverse(WorldMatrix()) * Vec4{worldPoint, 1}};
}

Placement Node::GetPlacement() const {
    return m_placement.value_or(Placement{.position = Vec2{m_position}});
}

void Node::SetPlacement(const Placement& placement) {
    if (m_placement == placement) return;
    m_placement = placement;
    Invalidate();
}

void Node::SetAnchoredPosition(Vec2 position) {
    Placement placement = GetPlacement();
    placement.position = position;
    SetPlacement(placement);
}

Vec2 Node::Size() const {
    if (!m_placement) return Vec2{0};
    const Vec2 stretch = m_placement->anchorMax - m_placement->anchorMin;
    if (!m_parent || stretch == Vec2{0}) return m_placement->size;
    // Under a parent 200 wide, anchors at 0.25 and 0.75 and a size of 20 give 200 * 0.5 + 20 =
    // 120; SetSize undoes this sum.
    return m_parent->Size() * stretch + m_placement->size;
}

void Node::SetSize(Vec2 size) {
    Placement placement = GetPlacement();
    placement.size = m_parent ? size - m_parent->Size() * (placement.anchorMax - placement.anchorMin) : size;
    SetPlacement(placement);
}

Bounds2 Node::LocalBounds() const {
    if (!m_placement) return {};
    const Vec2 size = Size();
    // A size of (100, 40) with the pivot at (0.5, 0) spans (-50, 0) to (50, 40).
    return {-m_placement->pivot * size, (1.0f - m_placement->pivot) * size};
}

Bounds2 Node::WorldBounds() const {
    const Bounds2 local = LocalBounds();
    const Vec2 first{ToWorld({local.min, 0})};
    Bounds2 world{first, first};
    // Once the node is turned, a different corner may be outermost, so all four are measured.
    for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 point{ToWorld({corner, 0})};
        world = {glm::min(world.min, point), glm::max(world.max, point)};
    }
    return world;
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2{0};
    const Bounds2 parent = m_parent->LocalBounds();
    // A parent 200 wide with a centred pivot starts at -100; anchors 0 and 1 mixed by a pivot of
    // 0.5 give 0.5, so the point lies at 0.
    return parent.min + parent.Size() * glm::mix(m_placement->anchorMin, m_placement->anchorMax, m_placement->pivot);
}

void Node::Invalidate() {
    // Below a stale node everything is stale already.
    if (std::exchange(m_worldStale, true)) return;
    for (Node* child : m_children) child->Invalidate();
}

} // namespace nd
