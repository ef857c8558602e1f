#include "driver/empty_bands.h"

#include <algorithm>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "game/tutorial/views/tutorial_ui.h"

namespace QovGameLogic::driving::EmptyBands {
namespace {

// As much of the screen as this or more is a backdrop, a shade or a frame round something else.
constexpr float LargestPart = 0.5f;

bool IsOnAScreen(const Node& node) {
    const Canvas* const canvas = node.GetInParents<Canvas>();
    return canvas && canvas->mode != Canvas::Mode::World && node.HasRect() && node.IsActiveInHierarchy();
}

bool ShowsSomething(const Graphic& graphic) {
    if (!graphic.IsEnabled() || graphic.color.a <= 0.01f) return false;
    const Text* const text = graphic.node().Get<Text>();
    return !text || !text->GetText().empty();
}

/// A panel drawn wholly opaque over a canvas's part of the screen, as a curtain across a mini-game's HUD.
struct Cover {
    int order = 0;
    Bounds2 bounds;
};

bool IsOpaque(const Shape& shape) {
    if (shape.color.a < 1) return false;
    const Fill& fill = shape.style.fill;
    for (int stop = 0; stop < fill.count; ++stop) {
        if (fill.stops[stop].a < 1) return false;
    }
    return fill.count > 0;
}

/// The opaque panels as large as the screen's largest parts, which hide what the canvases below draw under them.
std::vector<Cover> Covers(Vec2 screen) {
    std::vector<Cover> covers;
    for (Shape* shape : Instances<Shape>::Active()) {
        const Node& node = shape->node();
        if (!IsOnAScreen(node) || !shape->IsEnabled() || !IsOpaque(*shape)) continue;
        const Bounds2 bounds = node.WorldBounds();
        if (bounds.Size().x * bounds.Size().y < LargestPart * screen.x * screen.y) continue;
        covers.push_back({node.GetInParents<Canvas>()->order, bounds});
    }
    return covers;
}

bool IsCovered(const Node& node, const Bounds2& bounds, const std::vector<Cover>& covers) {
    const int order = node.GetInParents<Canvas>()->order;
    return std::any_of(covers.begin(), covers.end(), [&](const Cover& cover) {
        return cover.order > order && glm::all(glm::lessThanEqual(cover.bounds.min, bounds.min)) &&
               glm::all(glm::greaterThanEqual(cover.bounds.max, bounds.max));
    });
}

/// The coach's backdrop, which dims the screen that the coach speaks over and lets it show through.
bool IsTheCoachsBackdrop(const Node& node) {
    const std::vector<TutorialUI*> views = Instances<TutorialUI>::Active();
    return std::any_of(views.begin(), views.end(),
                       [&node](const TutorialUI* view) { return view->FowardButton.Get() == node.Get<Button>(); });
}

/// Where a graphic draws: a text's letters rather than its box, whose lines it may fill only in part, as a rule of one
/// line in a box of three.
Bounds2 InkOf(Graphic& graphic) {
    Text* const text = graphic.node().Get<Text>();
    return text ? text->WorldInk() : graphic.node().WorldBounds();
}

/// Where a part shows: within every list that it scrolls in and every window that cuts what it holds, and not under a
/// screen drawn over its own, but for the coach's dimming.
std::optional<Bounds2> Shown(const Node& node, Bounds2 bounds) {
    for (const Node* parent = node.Parent(); parent; parent = parent->Parent()) {
        if (!parent->Get<ScrollView>() && !parent->Get<Clip>()) continue;
        const Bounds2 view = parent->WorldBounds();
        bounds = {glm::max(bounds.min, view.min), glm::min(bounds.max, view.max)};
    }
    if (bounds.min.x >= bounds.max.x || bounds.min.y >= bounds.max.y) return std::nullopt;
    // What takes a touch there, if a screen drawn over the part's own: a screen drawn under it, whose backdrop takes
    // the touches that the coach's words let through, hides nothing of it.
    const Node* const top = Pointer::TopAt(bounds.Centre());
    const Canvas* const over = top ? top->GetInParents<Canvas>() : nullptr;
    const Canvas* const own = node.GetInParents<Canvas>();
    const bool hidden = over && over != own && over->order >= own->order && !node.IsInside(*top);
    if (hidden && !IsTheCoachsBackdrop(*top)) return std::nullopt;
    return bounds;
}

} // namespace

Band TallestIn(const Bounds2& room, std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(), [](const Span& one, const Span& other) { return one.top > other.top; });
    const float screenTop = ScreenShape::Size().y;
    Band tallest;
    float longest = 0, reached = room.max.y;
    // On the screen, y up; the band is told from the top down.
    const auto consider = [&](float top, float bottom) {
        if (top - bottom <= longest) return;
        longest = top - bottom;
        tallest = {.top = screenTop - top, .bottom = screenTop - bottom};
    };
    for (const Span& span : spans) {
        consider(reached, span.top);
        reached = std::min(reached, span.bottom);
    }
    consider(reached, room.min.y);
    tallest.share = longest / room.Size().y;
    return tallest;
}

std::optional<Band> Tallest() {
    const Vec2 screen = ScreenShape::Size();
    const SafeInsets safe = ScreenShape::Safe();
    const float high = screen.y - safe.top, low = safe.bottom;
    std::vector<Span> spans;
    const std::vector<Cover> covers = Covers(screen);
    for (Graphic* graphic : Instances<Graphic>::Active()) {
        const Node& node = graphic->node();
        if (!IsOnAScreen(node) || !ShowsSomething(*graphic)) continue;
        const std::optional<Bounds2> shown = Shown(node, InkOf(*graphic));
        if (!shown || shown->Size().x * shown->Size().y >= LargestPart * screen.x * screen.y) continue;
        if (IsCovered(node, *shown, covers)) continue;
        spans.push_back({.top = std::min(shown->max.y, high), .bottom = std::max(shown->min.y, low)});
    }
    if (spans.empty()) return std::nullopt;
    return TallestIn({{0, low}, {screen.x, high}}, std::move(spans));
}

} // namespace QovGameLogic::driving::EmptyBands
