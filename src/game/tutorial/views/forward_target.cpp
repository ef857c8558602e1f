#include "game/tutorial/views/forward_target.h"

#include <algorithm>
#include <optional>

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

/// The letters of those texts, with room around them.
std::vector<Bounds2> LettersOf(const std::vector<Text*>& texts, float margin) {
    std::vector<Bounds2> letters;
    for (Text* text : texts) {
        if (text->GetText().empty() || !text->IsActiveAndEnabled()) continue;
        const Bounds2 ink = text->WorldInk();
        letters.push_back({ink.min - margin, ink.max + margin});
    }
    return letters;
}

/// The letters on the target, with room around them.
std::vector<Bounds2> TextsOn(const Node& target, float margin) {
    return LettersOf(target.GetAllInChildren<Text>(), margin);
}

/// The letters drawn beside the target on its screen, which a hand that reaches past the target's edge would hide.
std::vector<Bounds2> TextsBeside(const Node& target, float margin) {
    const Canvas* const canvas = target.GetInParents<Canvas>();
    std::vector<Text*> beside;
    for (Text* text : Instances<Text>::Active()) {
        if (!text->node().IsInside(target) && text->node().GetInParents<Canvas>() == canvas) beside.push_back(text);
    }
    return LettersOf(beside, margin);
}

/// What on the target looks like a button of its own, as a tile's price: the ring spreading over it would read as
/// pointing at it.
std::vector<Bounds2> ButtonsOn(const Node& target) {
    std::vector<Bounds2> buttons;
    for (const kit::StyledButton* button : target.GetAllInChildren<kit::StyledButton>()) {
        if (&button->node() != &target && button->node().IsActiveInHierarchy())
            buttons.push_back(button->node().WorldBounds());
    }
    return buttons;
}

/// How near a box comes to a point.
float Distance(const Bounds2& box, Vec2 point) {
    return glm::length(glm::max(glm::max(box.min - point, point - box.max), Vec2{0}));
}

/// Where the hand touches the target, from which side it comes, and how large its ring spreads there.
struct Touch {
    Vec2 point;
    bool fromAbove = false;
    float ring = TouchRingRadius;
};

/// What the hand and its ring keep clear of as they touch: the hand of `letters`, the ring, spread that far round the
/// point, of those and of `ringless`.
struct Clearance {
    std::vector<Bounds2> letters, ringless;
    float ringReach = 0;
    /// Where the whole hand stays, if anywhere.
    std::optional<Bounds2> within;
};

/// A point along the target at that height, as little aside from `x` as leaves what it must clear of the finger and
/// the palm as they touch, and of the ring.
std::optional<Vec2> ClearAlong(const Node& target, Vec2 from, bool fromAbove, float scale, const Clearance& clear) {
    const Bounds2 bounds = target.WorldBounds();
    const auto isClear = [&](Vec2 point) {
        const auto near = [&](const Bounds2& box) { return Distance(box, point) < clear.ringReach; };
        if (std::any_of(clear.letters.begin(), clear.letters.end(), near)) return false;
        if (std::any_of(clear.ringless.begin(), clear.ringless.end(), near)) return false;
        const Bounds2 hand = TouchingHandBox(point, scale, fromAbove);
        if (clear.within && !(clear.within->Contains(hand.min) && clear.within->Contains(hand.max))) return false;
        for (const Bounds2& part : PointingHand::Ink(hand, fromAbove)) {
            if (std::any_of(clear.letters.begin(), clear.letters.end(),
                            [&part](const Bounds2& text) { return part.Overlaps(text); }))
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

/// Off the target's middle, towards its right and the side that the hand comes from, where a label is.
Vec2 Preferred(const Bounds2& bounds, bool fromAbove) {
    const Vec2 centre = bounds.Centre();
    return {Lerp(centre.x, bounds.max.x, 0.4f), Lerp(centre.y, fromAbove ? bounds.max.y : bounds.min.y, 0.5f)};
}

/// Where the hand touches the target: off its middle, where a label is, and from there as little aside as leaves the
/// texts on the target, its name or its price say, clear of the finger, the palm and the ring as they touch, and the
/// ring clear of a price drawn as a button. Where the words leave no such room on the side that the hand comes from,
/// as on a tile whose name and price fill its foot, it comes from the other side, onto the tile's picture, if the
/// hand hides no word there beside the target either. Else the hand touches the target's edge, and its ring spreads
/// no further than the words, as beside a long name on a button.
Touch TouchPoint(const Node& target, bool fromAbove, float scale) {
    // Small enough to leave the words whole, large enough to be seen.
    constexpr float LeastRing = 24;
    constexpr float EdgeInset = 8;
    const Bounds2 bounds = target.WorldBounds();
    const std::vector<Bounds2> texts = TextsOn(target, TextClearance * scale), buttons = ButtonsOn(target);
    const float reach = TouchRingReach(TouchRingRadius) * scale;
    const Vec2 preferred = Preferred(bounds, fromAbove);
    if (const auto point = ClearAlong(target, preferred, fromAbove, scale, {texts, buttons, reach}))
        return {*point, fromAbove};

    std::vector<Bounds2> around = texts;
    const std::vector<Bounds2> beside = TextsBeside(target, TextClearance * scale);
    around.insert(around.end(), beside.begin(), beside.end());
    const Canvas* const canvas = target.GetInParents<Canvas>();
    const Clearance otherSide{around, buttons, reach, canvas ? canvas->node().WorldBounds() : bounds};
    if (const auto point = ClearAlong(target, Preferred(bounds, !fromAbove), !fromAbove, scale, otherSide))
        return {*point, !fromAbove};

    const Vec2 edge{preferred.x, fromAbove ? bounds.max.y - EdgeInset * scale : bounds.min.y + EdgeInset * scale};
    if (const auto point = ClearAlong(target, edge, fromAbove, scale, {texts, {}, 0})) {
        float room = reach;
        for (const Bounds2& text : texts) room = std::min(room, Distance(text, *point));
        return {*point, fromAbove, std::max(TouchRingFitting(room / scale), LeastRing)};
    }
    return {ClearAlong(target, preferred, fromAbove, scale, {texts, {}, 0}).value_or(preferred), fromAbove};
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
    HideBadge(reachable);
    if (reachable) Follow();
}

void ForwardTarget::HideBadge(bool hidden) {
    const auto* const styled = dynamic_cast<const kit::StyledButton*>(m_target.Get());
    Text* const badge = hidden && styled ? styled->badge.Get() : nullptr;
    if (m_hiddenBadge && m_hiddenBadge.Get() != badge) std::exchange(m_hiddenBadge, nullptr)->SetEnabled(true);
    if (!badge || !badge->IsEnabled()) return;
    badge->SetEnabled(false);
    m_hiddenBadge = badge;
}

void ForwardTarget::Follow() {
    const Bounds2 bounds = m_target->node().WorldBounds();
    const Vec2 centre = bounds.Centre();
    m_spotlight->SetSize(bounds.max - bounds.min + 2 * SpotlightPadding);
    m_spotlight->SetPosition({centre, 0});

    const float scale = glm::length(Vec3{m_hand->WorldMatrix()[0]});
    const Touch touch = TouchPoint(m_target->node(), centre.y < LowTarget, scale);
    m_hand->SetLocalEuler({0, 0, touch.fromAbove ? 180 : 0});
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
    HideBadge(false);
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
