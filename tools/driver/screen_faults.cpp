#include "driver/screen_faults.h"

#include "driver/screen_reader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/views/modal_layout.h"

namespace QovGameLogic::driving::ScreenFaults {
namespace {

/// Outlines and shadows reach a little beyond a box without anything being cut.
constexpr float Slack = 4;
/// Below this, in points of a screen 1080 wide, letters can no longer be read on a small phone.
constexpr float SmallestReadable = 22;

std::string Describe(const Node& node) {
    const Text* const text = node.Get<Text>();
    return text && !text->GetText().empty() ? "\"" + Replace(text->GetText(), "\n", " ") + "\" (" + node.name + ")"
                                            : node.name;
}

bool IsOverScreen(const Node& node) {
    const Canvas* const canvas = node.GetInParents<Canvas>();
    return canvas && canvas->mode != Canvas::Mode::World && node.HasRect() && !node.Get<ScreenEdges>();
}

/// A node wholly out of sight is parked there on purpose; one that straddles an edge is cut.
bool IsCutBySafeEdges(const Node& node) {
    const SafeInsets safe = ScreenShape::Safe();
    const Bounds2 inside{{safe.left - Slack, safe.bottom - Slack},
                         ScreenShape::Size() - Vec2{safe.right, safe.top} + Slack};
    const Bounds2 bounds = node.WorldBounds();
    const bool overlaps = bounds.max.x > 0 && bounds.min.x < ScreenShape::Width() && bounds.max.y > 0 &&
                          bounds.min.y < ScreenShape::Height();
    const bool within = bounds.min.x >= inside.min.x && bounds.min.y >= inside.min.y && bounds.max.x <= inside.max.x &&
                        bounds.max.y <= inside.max.y;
    return overlaps && !within;
}

/// Under a screen that is drawn over it, where nobody sees it.
bool IsUnderAnotherScreen(const Node& node) {
    const Node* const top = Pointer::TopAt(node.WorldBounds().Centre());
    return top && top->GetInParents<Canvas>() != node.GetInParents<Canvas>() && !node.IsInside(*top);
}

/// A name is the player's own text, not a count.
bool IsName(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (Contains(ToLower(above->name), "name")) return true;
    }
    return false;
}

void CheckText(Node& node, Text& text, std::vector<std::string>& faults) {
    if (text.GetText().empty() || !text.IsEnabled() || text.color.a < 0.05f) return;
    const TextLayout& layout = text.Fitted();
    const Vec2 room = node.Size() - 2.0f * text.padding;
    if (layout.extent.x > room.x + Slack && !text.style.wrap) faults.push_back(Describe(node) + " overflows its box");
    if (layout.size < SmallestReadable && layout.size < text.style.size * 0.75f)
        faults.push_back(Describe(node) + " shrinks to " + ToText(std::lround(layout.size)) + " points");
    if (!IsName(node) && HasBareCount(text.GetText()))
        faults.push_back(Describe(node) + " has a count without thousands marks");
}

} // namespace

bool HasBareCount(std::string_view text) {
    int run = 0;
    for (const char letter : text) {
        run = letter >= '0' && letter <= '9' ? run + 1 : 0;
        if (run >= 4) return true;
    }
    return false;
}

std::vector<std::string> WindowsAtOnce() {
    std::vector<std::string> windows;
    for (Node* node : Screen::ShownNodes()) {
        if (node->Get<kit::ModalLayout>() && IsOverScreen(*node) && !IsUnderAnotherScreen(*node))
            windows.push_back(node->name);
    }
    if (windows.size() < 2) windows.clear();
    return windows;
}

std::vector<std::string> Find() {
    std::vector<std::string> faults;
    for (Node* node : Screen::ShownNodes()) {
        if (!IsOverScreen(*node) || Screen::IsScrolledAway(*node) || IsUnderAnotherScreen(*node)) continue;
        Text* const text = node->Get<Text>();
        const Control* const control = node->Get<Control>();
        const bool seen = (text && !text->GetText().empty()) || (control && control->WantsClicks());
        // A list may run under an edge: what it holds scrolls into view.
        const bool scrolls = node->Parent() && node->Parent()->GetInParents<ScrollView>();
        if (seen && !scrolls && IsCutBySafeEdges(*node))
            faults.push_back(Describe(*node) + " is cut by the screen's edge");
        if (text) CheckText(*node, *text, faults);
    }
    if (const std::vector<std::string> windows = WindowsAtOnce(); !windows.empty())
        faults.push_back("windows open at once: " + Join(windows, ", "));
    return faults;
}

} // namespace QovGameLogic::driving::ScreenFaults
