#include "game/tutorial/views/forward_target.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/kit.h"
#include "game/kit/views/list_gives_way.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tutorial/views/pointing_hand.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/widgets/tutorial_click_ui_block.h"

namespace QovGameLogic {
namespace {

/// Long enough for a screen to hide the button while it refreshes.
constexpr float HiddenSeconds = 1;
/// Long enough for a button to stay grey while prizes fly in.
constexpr float DisabledSeconds = 8;
constexpr float SpotlightPadding = 16;
/// Below this height the hand comes from above, to stay on the screen.
constexpr float LowTarget = 220;

/// Kept between the hand and a text on the target, so that the finger does not touch its letters.
constexpr float TextClearance = 10;

/// The letters on the target, with room around them.
std::vector<Bounds2> TextsOn(const Node& target, float margin) {
    std::vector<Bounds2> texts;
    for (Text* text : target.GetAllInChildren<Text>()) {
        if (text->GetText().empty() || !text->IsActiveAndEnabled()) continue;
        const Bounds2 ink = text->WorldInk();
        texts.push_back({ink.min - margin, ink.max + margin});
    }
    return texts;
}

/// How near a box comes to a point.
float Distance(const Bounds2& box, Vec2 point) {
    return glm::length(glm::max(glm::max(box.min - point, point - box.max), Vec2{0}));
}

/// Where the hand touches the target, and how large its ring spreads there.
struct Touch {
    Vec2 point;
    float ring = TouchRingRadius;
};

/// A point along the target at that height, as little aside from `x` as leaves the texts on it clear of the finger and
/// the palm as they touch, and of the ring spread that far round the point.
std::optional<Vec2> ClearAlong(const Node& target, Vec2 from, bool fromAbove, float scale, float ringReach) {
    const Bounds2 bounds = target.WorldBounds();
    const std::vector<Bounds2> texts = TextsOn(target, TextClearance * scale);
    const auto isClear = [&](Vec2 point) {
        const auto near = [&](const Bounds2& text) { return Distance(text, point) < ringReach; };
        if (std::any_of(texts.begin(), texts.end(), near)) return false;
        for (const Bounds2& part : PointingHand::Ink(TouchingHandBox(point, scale, fromAbove), fromAbove)) {
            if (std::any_of(texts.begin(), texts.end(), [&part](const Bounds2& text) { return part.Overlaps(text); }))
                return false;
        }
        return true;
    };
    const float step = 4 * scale;
    const float left = Lerp(bounds.min.x, bounds.max.x, 0.1f), right = Lerp(bounds.min.x, bounds.max.x, 0.9f);
    for (float aside = 0; aside <= bounds.Size().x; aside += step) {
        for (const float x : {from.x + aside, from.x - aside}) {
            if (x >= left && x <= right && isClear({x, from.y})) return Vec2{x, from.y};
        }
    }
    return std::nullopt;
}

/// Where the hand touches the target: off its middle, where a label is, and from there as little aside as leaves the
/// texts on the target, its name or its price say, clear of the finger, the palm and the ring as they touch. Where its
/// words leave no such room, as a long name beside a price does, the hand touches the target's edge, and its ring
/// spreads no further than the words.
Touch TouchPoint(const Node& target, bool fromAbove, float scale) {
    // Small enough to leave the words whole, large enough to be seen.
    constexpr float LeastRing = 24;
    constexpr float EdgeInset = 8;
    const Bounds2 bounds = target.WorldBounds();
    const Vec2 centre = bounds.Centre();
    const Vec2 preferred{Lerp(centre.x, bounds.max.x, 0.4f),
                         Lerp(centre.y, fromAbove ? bounds.max.y : bounds.min.y, 0.5f)};
    if (const auto point = ClearAlong(target, preferred, fromAbove, scale, TouchRingReach(TouchRingRadius) * scale))
        return {*point};

    const Vec2 edge{preferred.x, fromAbove ? bounds.max.y - EdgeInset * scale : bounds.min.y + EdgeInset * scale};
    if (const auto point = ClearAlong(target, edge, fromAbove, scale, 0)) {
        const std::vector<Bounds2> texts = TextsOn(target, TextClearance * scale);
        float room = TouchRingReach(TouchRingRadius) * scale;
        for (const Bounds2& text : texts) room = std::min(room, Distance(text, *point));
        return {*point, std::max(TouchRingFitting(room / scale), LeastRing)};
    }
    return {ClearAlong(target, preferred, fromAbove, scale, 0).value_or(preferred)};
}

/// A hole in a shade, which is a border wide enough to reach every edge of the screen.
Node& AddSpotlight(Node& parent) {
    constexpr float Shade = 2400;
    Node& spotlight = parent.AddChild("Spotlight", Place::Centre(0, 0));
    spotlight.AddChild("Shade", Place::Fill(-Shade / 2))
        .Add<Shape>(ShapeStyle{
            .radius = kit::PanelRadius + Shade / 2, .border = Shade, .borderColor = kit::Gloom.WithAlpha(0.5f)});
    Node& ring = spotlight.AddChild("Ring", Place::Fill());
    ring.Add<Shape>(ShapeStyle{.radius = kit::PanelRadius, .border = 8, .borderColor = kit::White});
    kit::Pulse(ring);
    return spotlight;
}

/// The canvases that take a touch at the target's centre before its own canvas does: what covers it, such as an
/// alert, a window or the coach's strip, whose buttons must stay usable.
std::vector<const Canvas*> CanvasesOver(const Node& target) {
    const Canvas* own = target.GetInParents<Canvas>();
    std::vector<const Canvas*> over;
    for (const Node* hit : Pointer::AllAt(target.WorldBounds().Centre())) {
        const Canvas* canvas = hit->GetInParents<Canvas>();
        if (canvas == own) break;
        over.push_back(canvas);
    }
    return over;
}

/// What came after the target's screen and is drawn over it, an alert or a prize's window say, even while it is still
/// growing into its place.
std::vector<const Canvas*> CanvasesSince(const Node& target, const std::vector<Ref<Canvas>>& present) {
    const std::vector<Canvas*> sorted = Canvas::Sorted();
    auto above = std::find(sorted.begin(), sorted.end(), target.GetInParents<Canvas>());
    std::vector<const Canvas*> since;
    for (above = above == sorted.end() ? above : above + 1; above != sorted.end(); ++above) {
        const bool old = std::any_of(present.begin(), present.end(),
                                     [canvas = *above](const Ref<Canvas>& known) { return known.Get() == canvas; });
        if (!old) since.push_back(*above);
    }
    return since;
}

bool IsSilenced(const std::vector<ForwardTarget::Silenced>& silenced, const Button& button) {
    return std::any_of(silenced.begin(), silenced.end(),
                       [&button](const ForwardTarget::Silenced& other) { return other.button.Get() == &button; });
}

/// What is drawn as a button greys, as one that cannot be pressed does. A card or a tile that answers a tap keeps its
/// picture's colours under the spotlight's shade, and so does a button inside the target, such as its price.
bool Greys(const Button& button, const Button& target) {
    const auto* const styled = dynamic_cast<const kit::StyledButton*>(&button);
    return styled && styled->recolor && !button.node().IsInside(target.node());
}

ForwardTarget::Silenced Silence(Button& button, const Button& target) {
    Group& look = button.node().GetOrAdd<Group>();
    return {button, std::exchange(button.wiredEnabled, false), std::exchange(button.onClickEnabled, false),
            std::exchange(look.greyness, Greys(button, target) ? 1.0f : look.greyness)};
}

void Restore(const ForwardTarget::Silenced& other) {
    if (!other.button) return;
    other.button->wiredEnabled = other.wiredEnabled;
    other.button->onClickEnabled = other.onClickEnabled;
    other.button->node().GetOrAdd<Group>().greyness = other.greyness;
    if (auto* block = other.button->node().Get<TutorialClickUIBlock>()) block->HandleBlock();
}

} // namespace

ForwardTarget& ForwardTarget::Create(Node& parent, Button& button) {
    Node& root = parent.AddChild("HandCursor", Place::Fill());
    auto& cursor = root.Add<ForwardTarget>();
    cursor.m_target = button;
    cursor.m_pointer = root.AddChild("Pointer", Place::Fill());
    cursor.m_spotlight = AddSpotlight(*cursor.m_pointer);
    cursor.m_hand = AddTappingHand(*cursor.m_pointer, Place::Centre(0, 0));
    button.afterClick.Add(&cursor, [&cursor] { cursor.Finish(cursor.onPressed); });
    if (auto* list = button.node().GetInParents<ScrollView>()) {
        // The coach's strip has just come: the list makes room below it before it is scrolled.
        if (auto* room = list->node().Get<kit::ListGivesWay>()) room->Apply();
        kit::ScrollClearOfStrips(*list, button.node());
        cursor.HoldList(*list);
    }
    for (Canvas* canvas : Instances<Canvas>::Active()) cursor.m_present.emplace_back(canvas);
    // Before the next frame's touches, which come ahead of its updates.
    cursor.HoldButtons();
    return cursor;
}

bool ForwardTarget::PointsAt(const Button& button) {
    const std::vector<ForwardTarget*> cursors = Instances<ForwardTarget>::Active();
    return std::any_of(cursors.begin(), cursors.end(),
                       [&button](const ForwardTarget* cursor) { return cursor->m_target.Get() == &button; });
}

void ForwardTarget::LateUpdate() {
    const bool usable = m_target && m_target->IsInteractable();
    m_unusableSeconds = usable ? 0 : m_unusableSeconds + Time::UnscaledDelta();
    const bool shown = m_target && m_target->IsActiveAndEnabled();
    if (m_unusableSeconds > (shown ? DisabledSeconds : HiddenSeconds)) return Finish(onLost);
    if (!m_target) return ReleaseButtons();

    HoldButtons();
    const bool reachable = usable && Pointer::ClickTargetAt(m_target->node().WorldBounds().Centre()) == m_target.Get();
    m_pointer->SetActive(reachable);
    if (reachable) Follow();
}

void ForwardTarget::Follow() {
    const Bounds2 bounds = m_target->node().WorldBounds();
    const Vec2 centre = bounds.Centre();
    m_spotlight->SetSize(bounds.max - bounds.min + 2 * SpotlightPadding);
    m_spotlight->SetPosition({centre, 0});

    const bool fromAbove = centre.y < LowTarget;
    m_hand->SetLocalEuler({0, 0, fromAbove ? 180 : 0});
    const float scale = glm::length(Vec3{m_hand->WorldMatrix()[0]});
    const Touch touch = TouchPoint(m_target->node(), fromAbove, scale);
    m_hand->SetPosition({touch.point, 0});
    SetTouchRingRadius(*m_hand, touch.ring);
}

/// Every frame, for the screen below may add buttons (a list that loads late, a tile that is remade), and a window
/// may come over the target or leave.
void ForwardTarget::HoldButtons() {
    std::vector<const Canvas*> over = CanvasesOver(m_target->node());
    const std::vector<const Canvas*> since = CanvasesSince(m_target->node(), m_present);
    over.insert(over.end(), since.begin(), since.end());
    const auto coversTarget = [&over](const Button& button) {
        return std::find(over.begin(), over.end(), button.node().GetInParents<Canvas>()) != over.end();
    };
    std::erase_if(m_silenced, [&coversTarget](const Silenced& other) {
        if (other.button && !coversTarget(*other.button)) return false;
        Restore(other);
        return true;
    });
    for (Button* button : Instances<Button>::Active()) {
        if (button == m_target.Get() || coversTarget(*button) || IsSilenced(m_silenced, *button)) continue;
        m_silenced.push_back(Silence(*button, *m_target));
    }
}

void ForwardTarget::ReleaseButtons() {
    for (const Silenced& other : std::exchange(m_silenced, {})) Restore(other);
    ReleaseList();
}

void ForwardTarget::HoldList(ScrollView& list) {
    m_heldList = list;
    m_listVertical = std::exchange(list.vertical, false);
    m_listHorizontal = std::exchange(list.horizontal, false);
    list.StopMoving();
}

void ForwardTarget::ReleaseList() {
    const Ref<ScrollView> list = std::exchange(m_heldList, nullptr);
    if (!list) return;
    list->vertical = m_listVertical;
    list->horizontal = m_listHorizontal;
}

void ForwardTarget::Finish(const Action& outcome) {
    if (m_target) m_target->afterClick.RemoveOwner(this);
    node().SetActive(false);
    node().Destroy();
    outcome();
}

} // namespace QovGameLogic
