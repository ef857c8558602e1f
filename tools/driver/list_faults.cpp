#include "driver/list_faults.h"

#include <algorithm>
#include <cmath>

#include "base/process_state.h"
#include "driver/screen_reader.h"
#include "engine/paint/draw_list.h"
#include "engine/paint/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/group.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/kit/views/list_rows.h"
#include "game/kit/views/motion.h"
#include "game/kit/views/shows_more_below.h"

namespace QovGameLogic::driving::ListFaults {
namespace {

/// Where a list's view and its content stood at the end of a frame, in the world's points.
struct Stance {
    Ref<ScrollView> list;
    Bounds2 view, content;
};

struct Frames {
    std::vector<Stance> latest, previous;
};

Frames frames;
const StartState framesAtStart{[] { frames = {}; }, [] { return frames.latest.empty() && frames.previous.empty(); }};

/// Less of a row than this on either side of an edge, in points, is an outline's reach, not a row cut in two.
constexpr float Cut = 4;
/// A view or its content that moved by less than this over a frame stands still.
constexpr float Still = 0.25f;
constexpr float FaintestVisible = 0.05f;
/// As opaque as this or more, a bar drawn over a list hides what lies under it.
constexpr float Opaque = 0.5f;

bool IsVerticalList(const ScrollView& list) {
    return list.vertical && !list.horizontal && list.content;
}

Stance StanceOf(ScrollView& list) {
    return {Ref{&list}, list.node().WorldBounds(), list.content->WorldBounds()};
}

bool Same(const Bounds2& a, const Bounds2& b) {
    const Vec2 low = glm::abs(a.min - b.min), high = glm::abs(a.max - b.max);
    return std::max({low.x, low.y, high.x, high.y}) < Still;
}

/// Whether the list's view and content stand where they stood a frame before: a list that its code slides on to
/// whole rows, or whose gaps widen, is still on its way.
bool StoodStill(ScrollView& list) {
    const Stance now = StanceOf(list);
    const auto before = std::find_if(frames.previous.begin(), frames.previous.end(),
                                     [&list](const Stance& stance) { return stance.list.Get() == &list; });
    return before != frames.previous.end() && Same(before->view, now.view) && Same(before->content, now.content);
}

/// The screen that holds the list, or rows of it, still come in.
bool IsEntering(const Node& view) {
    for (const Node* above = &view; above; above = above->Parent()) {
        if (const kit::Motion* motion = above->Get<kit::Motion>(); motion && motion->IsEntering()) return true;
    }
    const std::vector<kit::Motion*> inside = view.GetAllInChildren<kit::Motion>();
    return std::any_of(inside.begin(), inside.end(), [](const kit::Motion* motion) {
        return motion->node().IsActiveInHierarchy() && motion->IsEntering();
    });
}

bool IsAtRest(ScrollView& list) {
    return !list.IsMoving() && StoodStill(list) && !IsEntering(list.node());
}

bool Scrolls(const ScrollView& list) {
    return list.content->Size().y + list.endRoom.y > list.node().Size().y + Cut;
}

bool IsFaded(const Node& node) {
    const Group* const group = node.Get<Group>();
    return (group && group->alpha < FaintestVisible) || node.LocalScale().x == 0 || node.LocalScale().y == 0;
}

/// Whether any of the node's graphics paints something, over any share of its rectangle.
bool Paints(Node& node, bool textsToo) {
    if (!node.HasRect()) return false;
    for (Component* component : node.Components()) {
        auto* const graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || !graphic->IsEnabled() || graphic->color.a < FaintestVisible) continue;
        if (!textsToo && dynamic_cast<Text*>(graphic)) continue;
        Painter painter;
        graphic->Paint(painter, node.Size());
        if (!painter.List().Vertices().empty()) return true;
    }
    return false;
}

/// Whether an opaque graphic of the node paints across the whole of its width, as a bar's strip does.
bool PaintsAcross(Node& node) {
    for (Component* component : node.Components()) {
        auto* const graphic = dynamic_cast<Graphic*>(component);
        if (!graphic || dynamic_cast<Text*>(graphic) || !graphic->IsEnabled() || graphic->color.a < Opaque) continue;
        Painter painter;
        graphic->Paint(painter, node.Size());
        const std::vector<PaintVertex>& vertices = painter.List().Vertices();
        if (vertices.empty()) continue;
        const auto [left, right] =
            std::minmax_element(vertices.begin(), vertices.end(),
                                [](const PaintVertex& a, const PaintVertex& b) { return a.position.x < b.position.x; });
        if (left->position.x <= Cut && right->position.x >= node.Size().x - Cut) return true;
    }
    return false;
}

/// What of the view shows, from its top down to its foot, in the world's y: a bar as wide as the list that the screen
/// draws after it, over its top or its foot, hides what lies under it there.
struct Sight {
    float top = 0, foot = 0;
    std::string topCover, footCover;
};

Sight SightOf(const ScrollView& list, const std::vector<Node*>& shown) {
    const Node& node = list.node();
    const Bounds2 view = node.WorldBounds();
    Sight sight{view.max.y, view.min.y};
    const auto at = std::find(shown.begin(), shown.end(), &node);
    if (at == shown.end()) return sight;
    for (auto later = at + 1; later != shown.end(); ++later) {
        Node& over = **later;
        if (over.IsInside(node) || !over.HasRect()) continue;
        const Bounds2 bar = over.WorldBounds();
        const bool across = bar.min.x <= view.min.x + Cut && bar.max.x >= view.max.x - Cut;
        if (!across) continue;
        const bool overFoot = bar.min.y <= view.min.y + Cut && bar.max.y > sight.foot + Cut && bar.max.y < view.max.y;
        const bool overTop = bar.max.y >= view.max.y - Cut && bar.min.y < sight.top - Cut && bar.min.y > view.min.y;
        if ((!overFoot && !overTop) || !PaintsAcross(over)) continue;
        if (overFoot) {
            sight.foot = bar.max.y;
            sight.footCover = over.name;
        } else {
            sight.top = bar.min.y;
            sight.topCover = over.name;
        }
    }
    return sight;
}

/// The rows, cards and tiles of a list, and the parts of them that paint: a node that paints nothing itself, as a
/// row of buttons or a grid, is looked into, and so is a frame too tall to be seen whole, as a panel round the rows.
void CollectPieces(Node& node, float tallest, std::vector<Node*>& pieces) {
    for (Node* child : node.Children()) {
        if (!child->IsActive() || child->IsDoomed() || child->Get<Canvas>() || IsFaded(*child)) continue;
        if (Paints(*child, true) && child->WorldBounds().Size().y <= tallest) {
            pieces.push_back(child);
        } else {
            CollectPieces(*child, tallest, pieces);
        }
    }
}

/// Across, a piece lies in sight of every clip between it and the list: a card of a shelf that scrolls sideways may
/// lie beyond the shelf's side.
bool IsInSightAcross(const Node& piece, const Node& list) {
    const Bounds2 bounds = piece.WorldBounds();
    for (const Node* above = piece.Parent(); above && above != &list; above = above->Parent()) {
        if (!above->Get<Clip>()) continue;
        const Bounds2 clip = above->WorldBounds();
        if (bounds.max.x <= clip.min.x + Cut || bounds.min.x >= clip.max.x - Cut) return false;
    }
    const Bounds2 view = list.WorldBounds();
    return bounds.max.x > view.min.x + Cut && bounds.min.x < view.max.x - Cut;
}

bool IsCutBy(const Bounds2& piece, float edge) {
    return piece.max.y > edge + Cut && piece.min.y < edge - Cut;
}

/// A piece by its words, and by the row, the card or the tile of the list that holds it where that is not itself.
std::string Describe(const Node& piece, const Node& content) {
    const Text* const text = piece.Get<Text>();
    std::string named = text && !text->GetText().empty()
                            ? "\"" + Replace(text->GetText(), "\n", " ") + "\" (" + piece.name + ")"
                            : piece.name;
    const Node* item = &piece;
    while (item->Parent() && item->Parent() != &content && !item->Parent()->Get<GridLayout>()) item = item->Parent();
    return item == &piece ? named : named + " of " + item->name;
}

/// Whether the player sees the list: on a screen, and nothing drawn over the middle of what shows of it, as a window's
/// scrim or the coach's shade would be.
bool IsOnShow(const ScrollView& list, const Sight& sight) {
    const Canvas* const canvas = list.node().GetInParents<Canvas>();
    if (!canvas || canvas->mode == Canvas::Mode::World || sight.top - sight.foot < 2 * Cut) return false;
    if (Screen::IsScrolledAway(list.node())) return false;
    const Bounds2 view = list.node().WorldBounds();
    const Node* const top = Pointer::TopAt({view.Centre().x, (sight.top + sight.foot) / 2});
    return top && top->IsInside(list.node());
}

std::optional<std::string> CutRow(ScrollView& list, const std::vector<Node*>& shown) {
    const Sight sight = SightOf(list, shown);
    if (!IsOnShow(list, sight)) return std::nullopt;
    std::vector<Node*> pieces;
    CollectPieces(*list.content, sight.top - sight.foot, pieces);
    const std::string name = "the list " + list.node().name;
    for (const Node* piece : pieces) {
        if (!IsInSightAcross(*piece, list.node())) continue;
        const Bounds2 bounds = piece->WorldBounds();
        // A card or a row cut by the list's own top reads as the list going on above it, as the kit lets a dragged
        // list rest; a heading's words cut there do not, nor a strip of anything under a bar drawn over that top.
        const bool wordsOrUnderABar = piece->Get<Text>() || !sight.topCover.empty();
        if (wordsOrUnderABar && IsCutBy(bounds, sight.top))
            return name + " rests with " + Describe(*piece, *list.content) + " cut by " +
                   (sight.topCover.empty() ? "its top" : "the bar over its top (" + sight.topCover + ")");
        if (IsCutBy(bounds, sight.foot))
            return name + " rests with " + Describe(*piece, *list.content) + " cut by " +
                   (sight.footCover.empty() ? "its foot" : "the bar over its foot (" + sight.footCover + ")");
        // A plate of words that hangs out of its row, as a ribbon over a tile, is the row's words, cut at either edge.
        for (const Node* plate : kit::ListRows::HangingOut(*piece)) {
            const Bounds2 words = plate->WorldBounds();
            const bool atTheTop = IsCutBy(words, sight.top);
            if (!atTheTop && !IsCutBy(words, sight.foot)) continue;
            const std::string edge = atTheTop ? "top" : "foot";
            const std::string& cover = atTheTop ? sight.topCover : sight.footCover;
            return name + " rests with " + Describe(*plate, *list.content) + ", which hangs out of its row, cut by " +
                   (cover.empty() ? "its " + edge : "the bar over its " + edge + " (" + cover + ")");
        }
    }
    return std::nullopt;
}

/// A list's bar of more that stands so near a row that it reads as the row's edge rather than as the list's.
std::optional<std::string> BarAgainstARow(const ScrollView& list) {
    const kit::ShowsMoreBelow* const more = list.node().Get<kit::ShowsMoreBelow>();
    const Node* const bar = more ? more->Bar() : nullptr;
    if (!bar) return std::nullopt;
    const float scale = list.node().WorldBounds().Size().x / std::max(list.node().Size().x, 1.0f);
    for (const Node* row : list.content->Children()) {
        if (!row->IsActive() || row->IsDoomed() || !row->HasRect()) continue;
        const float apart = (bar->WorldBounds().min.x - row->WorldBounds().max.x) / scale;
        if (apart < kit::ShowsMoreBelow::Clearance - 1)
            return "the list " + list.node().name + "'s bar of more stands " + ToText(static_cast<int>(apart)) +
                   " points from its row " + row->name;
    }
    return std::nullopt;
}

} // namespace

void RecordFrame() {
    frames.previous = std::move(frames.latest);
    frames.latest.clear();
    for (ScrollView* list : Instances<ScrollView>::Active()) {
        if (IsVerticalList(*list)) frames.latest.push_back(StanceOf(*list));
    }
}

std::vector<std::string> Find() {
    std::vector<std::string> faults;
    const std::vector<Node*> shown = Screen::ShownNodes();
    for (ScrollView* list : Instances<ScrollView>::Active()) {
        if (!IsVerticalList(*list) || !list->IsEnabled() || !Scrolls(*list) || !IsAtRest(*list)) continue;
        if (std::optional<std::string> fault = CutRow(*list, shown)) faults.push_back(std::move(*fault));
        if (!IsOnShow(*list, SightOf(*list, shown))) continue;
        if (std::optional<std::string> fault = BarAgainstARow(*list)) faults.push_back(std::move(*fault));
    }
    return faults;
}

} // namespace QovGameLogic::driving::ListFaults
