#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/layout.h"

namespace nd {
namespace {

constexpr float PointsPerNotch = 140;
/// The share of a drag that still moves the content once it is past an end.
constexpr float GivePastTheEnd = 0.35f;
// Rates of exponential decay, per second.
constexpr float Friction = 3.5f;
constexpr float Spring = 16;
constexpr float RestSpeed = 12;
constexpr float RestDistance = 0.5f;
/// The finger's speed follows its latest moves: the speed of a frame that lasted this long weighs half, so that a
/// finger that rests for a moment before it lifts lets the list go still, however few frames that moment holds.
constexpr float SpeedHalfLife = 1.0f / 60;

} // namespace

float ScrollView::VerticalPosition() const {
    return 1 - InverseLerp(0, Range().y, Offset().y);
}

void ScrollView::SetVerticalPosition(float position) {
    Layout::ArrangeNow(node());
    JumpTo({Offset().x, (1 - position) * Range().y});
}

float ScrollView::HorizontalPosition() const {
    return InverseLerp(0, Range().x, Offset().x);
}

void ScrollView::SetHorizontalPosition(float position) {
    Layout::ArrangeNow(node());
    JumpTo({position * Range().x, Offset().y});
}

void ScrollView::ScrollTo(const Node& target) {
    Layout::ArrangeNow(node());
    const Vec2 away = Vec2{node().ToLocal({target.WorldBounds().Centre(), 0})} - node().LocalBounds().Centre();
    if (std::isfinite(away.x + away.y)) JumpTo(Offset() + Vec2{away.x, -away.y} * Axes());
}

void ScrollView::ScrollBy(Vec2 distance) {
    Layout::ArrangeNow(node());
    JumpTo(Offset() + distance * Axes());
}

bool ScrollView::IsMoving() const {
    return m_dragging || m_stretched || m_velocity != Vec2{0};
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    return content && (std::abs(direction.y) >= std::abs(direction.x) ? vertical : horizontal);
}

void ScrollView::OnDragBegin(const Drag&) {
    m_dragging = m_stretched = true;
    StopMoving();
}

void ScrollView::OnDrag(const Drag& drag) {
    const Vec2 offset = Offset();
    const Vec2 step = Vec2{-drag.delta.x, drag.delta.y} * Axes() * (offset == Clamped(offset) ? 1 : GivePastTheEnd);
    SetOffset(offset + step);
    if (Time::UnscaledDelta() > 0) {
        const float latest = 1 - std::exp2(-Time::RealDelta() / SpeedHalfLife);
        m_velocity = Lerp(m_velocity, step / Time::UnscaledDelta(), latest);
    }
}

void ScrollView::OnDragEnd(const Drag&) {
    m_dragging = false;
}

bool ScrollView::OnWheel(float notches) {
    if (Range() * Axes() == Vec2{0}) return false;
    JumpTo(Offset() - (vertical ? Vec2{0, notches} : Vec2{notches, 0}) * PointsPerNotch);
    return true;
}

void ScrollView::LateUpdate() {
    if (!content) return;
    // The content's size must be this frame's before a position that code has just set is held to the ends.
    if (!IsMoving() && Offset() != Clamped(Offset())) Layout::ArrangeNow(node());
    if (!m_dragging) Coast();
    if (glm::distance(Offset(), m_reportedOffset) < RestDistance) return;
    m_reportedOffset = Offset();
    onScrolled({HorizontalPosition(), VerticalPosition()});
}

void ScrollView::Coast() {
    const float seconds = Time::UnscaledDelta();
    const Vec2 offset = Offset() + m_velocity * seconds;
    const Vec2 excess = (offset - Clamped(offset)) * Axes();
    const bool pastTheEnd = glm::length(excess) > RestDistance;
    m_velocity *= std::exp(-seconds * (pastTheEnd ? 2 * Spring : Friction));
    if (glm::length(m_velocity) < RestSpeed) StopMoving();
    m_stretched = m_stretched && (pastTheEnd || m_velocity != Vec2{0});
    SetOffset(offset - excess * (m_stretched ? 1 - std::exp(-seconds * Spring) : 1));
}

Vec2 ScrollView::Offset() const {
    if (!content) return Vec2{0};
    const Bounds2 view = node().LocalBounds(), inner = content->LocalBounds();
    const Vec2 origin{content->LocalPosition()};
    return {view.min.x - (origin.x + inner.min.x), origin.y + inner.max.y - view.max.y};
}

Vec2 ScrollView::Range() const {
    return content ? glm::max(content->Size() + endRoom - node().Size(), Vec2{0}) : Vec2{0};
}

void ScrollView::SetOffset(Vec2 offset) {
    if (!content) return;
    const Vec2 step = offset - Offset();
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{-step.x, step.y});
}

void ScrollView::JumpTo(Vec2 offset) {
    StopMoving();
    // An axis that has no room to scroll on keeps the place that its layout gave it.
    SetOffset(glm::mix(Offset(), Clamped(offset), glm::greaterThan(Range(), Vec2{0})));
}

} // namespace nd
