/*
 * Reads the interface as a player would meet it: walks the node tree for what is drawn, takes
 * texts from it, and works out where a touch would land. Each question starts from a fresh walk by
 * `ShownNodes`, so no list of nodes is kept between calls. Positions are judged by a node's
 * centre, and a node scrolled out of its list is judged by that list instead. `Reach` and
 * `ReachUnder` may scroll lists on the way; the other queries only look.
 */
#include "driver/screen_reader.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"

namespace QovGameLogic::driving::Screen {
namespace {

// Alpha below this counts as unseen. Each group, graphic or image is tested by its own alpha, not
// by the product down the tree: a group at 0.2 inside another at 0.2 still passes.
constexpr float FaintestVisible = 0.05f;

void CollectShown(Node& node, std::vector<Node*>& shown) {
    const Group* const group = node.Get<Group>();
    // Returning here drops the whole subtree, so children of a faded, flattened or doomed node are
    // never visited.
    if ((group && group->alpha < FaintestVisible) || node.LocalScale().x == 0 || node.IsDoomed()) return;
    shown.push_back(&node);
    for (Node* child : node.Children()) {
        // A child with a canvas of its own is left out because `ShownNodes` starts a separate walk
        // at each canvas; following it here too would list its nodes twice.
        if (child->IsActive() && !child->Get<Canvas>()) CollectShown(*child, shown);
    }
}

Vec2 CentreOf(const Node& node) {
    return node.WorldBounds().Centre();
}

// The search starts at the parent, so a list is never its own surrounding list and the loops that
// climb from list to list move on. A node under the scroll view but outside its content gives
// null, since scrolling would not move it.
ScrollView* ListAround(const Node& node) {
    ScrollView* const list = node.Parent() ? node.Parent()->GetInParents<ScrollView>() : nullptr;
    return list && list->content && node.IsInside(*list->content) ? list : nullptr;
}

/// The node itself, or the outermost list that would have to scroll to bring it into view.
const Node& StandIn(const Node& node) {
    const Node* standIn = &node;
    for (const ScrollView* list = ListAround(node); list; list = ListAround(list->node())) {
        // Once a list has replaced the node, the next list out is tested against that list's
        // centre, not the node's.
        if (!list->node().WorldBounds().Contains(CentreOf(*standIn))) standIn = &list->node();
    }
    return *standIn;
}

// Needs a node under a canvas, as those from `ShownNodes` are. Only the centre counts: a button
// from x = -40 to 60 has its centre at 10 and is on screen, one from -60 to 40 is not.
bool IsOnScreen(const Node& node) {
    if (node.GetInParents<Canvas>()->mode == Canvas::Mode::World) return true;
    return Bounds2{{0, 0}, ScreenShape::Size()}.Contains(CentreOf(StandIn(node)));
}

std::string TextOf(const Node& node) {
    for (const Component* component : node.Components()) {
        const auto* const graphic = dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->IsEnabled() || graphic->color.a < FaintestVisible) continue;
        if (const std::string text = graphic->ShownText(); !text.empty()) return Trim(Replace(text, "\n", " "));
    }
    return {};
}

bool IsPartOfClickable(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (const Control* control = above->Get<Control>(); control && control->WantsClicks()) return true;
    }
    return false;
}

/// What covers the node's centre; null when a touch there is meant for it.
const Node* CoverOf(const Node& node) {
    const Node* const top = Pointer::TopAt(CentreOf(node));
    // A button's own label on top of it, or the button behind its label, is no cover.
    if (!top || top->IsInside(node) || node.IsInside(*top)) return nullptr;
    // The exceptions below hold within one canvas only; a node of another canvas always covers.
    if (top->GetInParents<Canvas>() != node.GetInParents<Canvas>()) return top;
    // A caption may lie beside the sheet that takes its taps, and a sheet that is there for drags passes taps on.
    const Control* const sheet = top->Get<Control>();
    const bool takesDrags = sheet && !sheet->WantsClicks() && sheet->WantsDrag({0, 1});
    return takesDrags || (!TextOf(node).empty() && !IsPartOfClickable(node)) ? nullptr : top;
}

/// Nodes of that name, then nodes that show that text.
std::vector<const Node*> Candidates(std::string_view target) {
    const std::vector<Node*> shown = ShownNodes();
    std::vector<const Node*> named, labelled;
    for (const Node* node : shown) {
        if (!node->HasRect()) continue;
        // Names must match exactly, texts in any case. A node that matches both ways is listed
        // once, by its name.
        if (node->name == target) {
            named.push_back(node);
        } else if (EqualsIgnoreCase(TextOf(*node), target)) {
            labelled.push_back(node);
        }
    }
    named.insert(named.end(), labelled.begin(), labelled.end());
    // Of several, one that answers comes first: a button before the heading that bears the same word.
    std::stable_partition(named.begin(), named.end(), [](const Node* node) { return IsPartOfClickable(*node); });
    return named;
}

} // namespace

std::vector<Node*> ShownNodes() {
    std::vector<Node*> shown;
    for (const Canvas* canvas : Canvas::Sorted()) CollectShown(canvas->node(), shown);
    return shown;
}

bool IsScrolledAway(const Node& node) {
    return &StandIn(node) != &node;
}

std::vector<ShownText> TextsAndNodes() {
    std::vector<ShownText> texts;
    for (const Node* node : ShownNodes()) {
        if (std::string text = TextOf(*node); !text.empty() && IsOnScreen(*node))
            texts.push_back({node, std::move(text)});
    }
    return texts;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (ShownText& shown : TextsAndNodes()) texts.push_back(std::move(shown.text));
    return texts;
}

std::vector<ShownText> PaintedTexts() {
    std::vector<ShownText> texts;
    for (const Node* node : ShownNodes()) {
        const Image* const image = node->Get<Image>();
        if (!image || !image->IsEnabled() || !image->sprite || image->color.a < FaintestVisible || !IsOnScreen(*node))
            continue;
        for (const std::string& text : image->sprite->WrittenTexts())
            texts.push_back({node, Trim(Replace(text, "\n", " "))});
    }
    return texts;
}

bool ShowsText(std::string_view text) {
    const std::vector<std::string> texts = Texts();
    return std::any_of(texts.begin(), texts.end(),
                       [wanted = ToLower(text)](const std::string& shown) { return Contains(ToLower(shown), wanted); });
}

// Nothing is scrolled here: for a control out of its list's view, it is the list that must be on
// screen and uncovered.
std::vector<Control*> Targets() {
    std::vector<Control*> targets;
    for (const Node* node : ShownNodes()) {
        Control* const control = node->Get<Control>();
        if (!control || !control->WantsClicks() || !control->IsInteractable()) continue;
        if (IsOnScreen(*node) && !CoverOf(StandIn(*node))) targets.push_back(control);
    }
    return targets;
}

std::optional<Vec2> Reach(const Node& node) {
    // Failing this first test is final only for a node outside a list, or in a list that is itself
    // covered; otherwise scrolling may still uncover it.
    if (!IsOnScreen(node) || CoverOf(StandIn(node))) {
        // A row at the edge of its list may lie under a bar that floats over the list.
        if (!ListAround(node) || CoverOf(ListAround(node)->node())) return std::nullopt;
    }
    for (ScrollView* list = ListAround(node); list; list = ListAround(list->node())) {
        // Goes from the innermost list outwards and asks again at each one, so an outer list stays
        // put when scrolling the inner one was enough.
        if (&StandIn(node) != &node || CoverOf(node)) list->ScrollTo(node);
    }
    if (!IsOnScreen(node) || CoverOf(node)) return std::nullopt;
    return CentreOf(node);
}

std::optional<Vec2> Reach(std::string_view target) {
    for (const Node* node : Candidates(target)) {
        if (const auto point = Reach(*node)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> ReachUnder(std::string_view target) {
    if (const auto point = Reach(target)) return point;
    for (const Node* node : Candidates(target)) {
        const Node* const cover = CoverOf(*node);
        const Control* const taker = cover ? cover->Get<Control>() : nullptr;
        // The cover must itself be a control that declines a sideways drag, and the node must have
        // no control of its own.
        if (IsOnScreen(*node) && !node->Get<Control>() && taker && !taker->WantsDrag({1, 0})) return CentreOf(*node);
    }
    return std::nullopt;
}

std::string WhyUnreachable(std::string_view target) {
    const std::vector<const Node*> candidates = Candidates(target);
    if (candidates.empty()) return Format("{0} is not on screen", target);
    // Speaks for the first candidate only, the one that `Reach` tries first.
    const Node* const cover = CoverOf(StandIn(*candidates.front()));
    return cover ? Format("{0} is covered by {1}", target, cover->Describe())
                 : Format("{0} lies off the screen", target);
}

} // namespace QovGameLogic::driving::Screen
