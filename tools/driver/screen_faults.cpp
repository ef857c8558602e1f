#include "driver/screen_faults.h"

#include <cctype>
#include <limits>

#include "driver/figure_faults.h"
#include "driver/list_faults.h"
#include "driver/match_faults.h"
#include "driver/screen_reader.h"
#include "engine/animation/animator.h"
#include "engine/paint/draw_list.h"
#include "engine/paint/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/drawing.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/competitions/games_service/achievement_toast.h"
#include "game/kit/art/emblems.h"
#include "game/kit/views/bar_view.h"
#include "game/kit/views/card_view.h"
#include "game/kit/views/modal_layout.h"
#include "game/kit/views/plated_text.h"
#include "game/kit/views/readable_words.h"
#include "game/kit/views/styled_button.h"
#include "game/kit/views/takes_turns.h"
#include "game/kit/views/windows_give_way.h"
#include "game/tutorial/engine/tutorial_manager.h"
#include "game/tutorial/views/forward_target.h"
#include "game/tutorial/views/pointing_hand.h"
#include "game/tutorial/views/tapping_hand.h"
#include "game/tutorial/views/tutorial_ui.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/alerts/alert_view.h"
#include "game/ui/effects/particle.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/modals/modal_message_controller.h"
#include "protocol/lesson_stages.h"

namespace QovGameLogic::driving::ScreenFaults {
namespace {

/// Outlines and shadows reach a little beyond a box without anything being cut.
constexpr float Slack = 4;
using kit::SmallestReadable;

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
    const bool overlaps = bounds.Overlaps({Vec2{0}, ScreenShape::Size()});
    const bool within = bounds.min.x >= inside.min.x && bounds.min.y >= inside.min.y && bounds.max.x <= inside.max.x &&
                        bounds.max.y <= inside.max.y;
    return overlaps && !within;
}

/// Where a graphic paints, in its node's points from the top left and y down, or nothing when it paints nothing.
std::optional<Bounds2> PaintedArea(Graphic& graphic, Vec2 size) {
    Painter painter;
    graphic.Paint(painter, size);
    const std::vector<PaintVertex>& vertices = painter.List().Vertices();
    if (vertices.empty()) return std::nullopt;
    Bounds2 area{vertices.front().position, vertices.front().position};
    for (const PaintVertex& vertex : vertices) {
        area.min = glm::min(area.min, vertex.position);
        area.max = glm::max(area.max, vertex.position);
    }
    return area;
}

/// A shade, a scrim or a bar's strip as wide as the screen that ends at a notch's or a home bar's safe edge leaves a
/// strip of what lies under it uncovered beyond. A bar may keep its buttons to the safe area, but what it paints runs
/// on to the screen's edge; a sheet that effects are drawn on, a beam or a burst in its middle, ends nowhere that
/// shows.
bool StopsShortOfTheScreensEdge(Node& node) {
    Graphic* const shade = node.Get<Shape>() ? static_cast<Graphic*>(node.Get<Shape>()) : node.Get<Drawing>();
    if (!shade || !shade->IsEnabled() || node.Get<ScreenEdges>() ||
        node.WorldBounds().Size().x < ScreenShape::Width() - Slack)
        return false;
    const SafeInsets safe = ScreenShape::Safe();
    const Bounds2 bounds = node.WorldBounds();
    const auto endsAt = [](float edge, float line) { return std::abs(edge - line) < 1; };
    const bool atTop = safe.top > 0 && endsAt(bounds.max.y, ScreenShape::Height() - safe.top);
    const bool atBottom = safe.bottom > 0 && endsAt(bounds.min.y, safe.bottom);
    if (!atTop && !atBottom) return false;
    const Vec2 size = node.Size();
    const std::optional<Bounds2> painted = PaintedArea(*shade, size);
    if (!painted || painted->Size().x < size.x - Slack) return false;
    // On the screen, y up.
    const float scale = size.y > 0 ? bounds.Size().y / size.y : 1;
    const float top = bounds.max.y - painted->min.y * scale, bottom = bounds.max.y - painted->max.y * scale;
    const bool shortOfTop = top > bounds.max.y - Slack && top < ScreenShape::Height() - Slack;
    const bool shortOfBottom = bottom < bounds.min.y + Slack && bottom > Slack;
    return (atTop && shortOfTop) || (atBottom && shortOfBottom);
}

/// Under a screen that is drawn over it, where nobody sees it.
bool IsUnderAnotherScreen(const Node& node) {
    const Node* const top = Pointer::TopAt(node.WorldBounds().Centre());
    return top && top->GetInParents<Canvas>() != node.GetInParents<Canvas>() && !node.IsInside(*top);
}

/// A screen's root is named by its scene, a window inside one by its own name.
std::string WindowName(const Node& node) {
    const Scene* const scene = node.GetScene();
    return !node.Parent() && scene ? scene->Name() : node.name;
}

/// A window by its title, which tells it from the others better than its panel's name.
std::string ModalName(const kit::ModalLayout& modal) {
    const kit::PlatedText* const title = modal.title.Get();
    return title && !title->GetText().empty() ? "\"" + title->GetText() + "\"" : modal.node().name;
}

/// A text under a node called a name, a player's as much as a card's or a place's, may hold figures that are no count
/// and an x that is no multiplier, as a player's "Xavi 2024" does.
bool IsName(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
        if (Contains(ToLower(above->name), "name")) return true;
    }
    return false;
}

/// What a text must keep to across, and what to call it: a panel or a button that it lies in, or the place that a
/// layout gives it. A caption may hang below its tile, and so out of it, but not into the next column.
struct Room {
    float left = 0, right = 0;
    const char* name = "";
};

/// Across a column, the column's width; in a row or a grid, its own item's, and half the spacing on each side.
std::optional<Room> LayoutRoom(const Node& item) {
    const Node& parent = *item.Parent();
    const Bounds2 own = item.WorldBounds(), whole = parent.WorldBounds();
    const float scale = parent.Size().x > 0 ? whole.Size().x / parent.Size().x : 1;
    if (const StackLayout* const stack = parent.Get<StackLayout>()) {
        if (stack->style.axis == Axis::Vertical) return Room{whole.min.x, whole.max.x, "column"};
        const float half = stack->style.spacing * scale / 2;
        return Room{own.min.x - half, own.max.x + half, "place in its row"};
    }
    if (const GridLayout* const grid = parent.Get<GridLayout>()) {
        const float half = grid->style.spacing.x * scale / 2;
        return Room{own.min.x - half, own.max.x + half, "place in its grid"};
    }
    return std::nullopt;
}

/// A panel, a tile or a button face that the text stands in, from its top to its bottom.
bool IsInsideAPlate(const Node& text, const Node& ancestor) {
    if (&text == &ancestor || ancestor.Get<ScreenEdges>() || (!ancestor.Get<Shape>() && !ancestor.Get<Drawing>()))
        return false;
    const Bounds2 own = text.WorldBounds(), plate = ancestor.WorldBounds();
    return own.min.y >= plate.min.y - Slack && own.max.y <= plate.max.y + Slack &&
           plate.Size().x < ScreenShape::Width() - Slack;
}

std::optional<Room> RoomAcross(const Node& node) {
    for (const Node* item = &node; item->Parent(); item = item->Parent()) {
        // What floats keeps its own placement, as a badge on its tile's corner.
        const LayoutItem* const wishes = item->Get<LayoutItem>();
        if (wishes && wishes->ignored) return std::nullopt;
        if (IsInsideAPlate(node, *item)) {
            const Bounds2 plate = item->WorldBounds();
            return Room{plate.min.x, plate.max.x, "box"};
        }
        if (const std::optional<Room> room = LayoutRoom(*item)) return room;
    }
    return std::nullopt;
}

// Below this a node is drawn smaller than it was laid out, as a card's picture is in a tile.
constexpr float ShrunkScale = 0.95f;

void CheckText(Node& node, Text& text, std::vector<std::string>& faults) {
    if (text.GetText().empty() || !text.IsEnabled() || text.color.a < 0.05f) return;
    const TextLayout& layout = text.Fitted();
    // A tag or a badge is seen as far as its plate reaches.
    const Bounds2 ink = dynamic_cast<kit::PlatedText*>(&text) ? node.WorldBounds() : text.WorldInk();
    if (const std::optional<Room> room = RoomAcross(node);
        room && (ink.min.x < room->left - Slack || ink.max.x > room->right + Slack))
        faults.push_back(Describe(node) + " runs past its " + room->name);
    const Vec2 room = node.Size() - 2.0f * text.padding;
    // A wrapped text breaks a word that is too long for its box between letters rather than run past it.
    if (layout.extent.x > room.x + Slack || layout.splitsWord) faults.push_back(Describe(node) + " overflows its box");
    if (layout.size < SmallestReadable && layout.size < text.style.size * 0.75f)
        faults.push_back(Describe(node) + " shrinks to " + ToText(std::lround(layout.size)) + " points");
    else if (const float scale = kit::ShownScale(node), shown = layout.size * scale;
             scale < ShrunkScale && shown < SmallestReadable)
        faults.push_back(Describe(node) + " shows at " + ToText(std::lround(shown)) + " points");
    if (!IsName(node) && HasBareCount(text.GetText()))
        faults.push_back(Describe(node) + " has a count without thousands marks");
    if (!IsName(node) && HasLetterMultiplier(text.GetText()))
        faults.push_back(Describe(node) + " writes a multiplier with the letter x");
    if (HasForeignPrice(text.GetText(), Localized("DecimalSeparator")))
        faults.push_back(Describe(node) + " writes a price as another language does");
}

/// A window dims all that lies behind it, and there the strip hides nothing that is read.
bool IsBehindAWindow(const Node& node) {
    const auto& windows = Instances<kit::ModalLayout>::Active();
    return std::any_of(windows.begin(), windows.end(), [&node](const kit::ModalLayout* window) {
        return IsOverScreen(window->node()) && !node.IsInside(window->node());
    });
}

/// Whether a screen drawn over the one that holds the node takes a touch at its centre: a lesson's hand stands over
/// the screen below, whose button it points at.
bool IsUnderAHigherScreen(const Node& node) {
    const Node* const top = Pointer::TopAt(node.WorldBounds().Centre());
    if (!top || node.IsInside(*top)) return false;
    const std::vector<Canvas*> sorted = Canvas::Sorted();
    const auto own = std::find(sorted.begin(), sorted.end(), node.GetInParents<Canvas>());
    const auto over = std::find(own, sorted.end(), top->GetInParents<Canvas>());
    return over != own && over != sorted.end();
}

/// What a pointing hand's finger and palm fill, as it stands and as it touches the point that it taps.
std::vector<Bounds2> HandInk(const Node& node) {
    // A screen opened over the one that holds the hand hides the hand too.
    const PointingHand* const hand = node.Get<PointingHand>();
    if (!hand || !IsOverScreen(node) || IsUnderAHigherScreen(node)) return {};
    std::vector<Bounds2> ink;
    for (const auto& pose : {hand->Ink(), TouchingInk(node)}) ink.insert(ink.end(), pose.begin(), pose.end());
    return ink;
}

float ShareCovered(const Bounds2& ink, const Bounds2& over) {
    const Vec2 low = glm::max(ink.min, over.min), high = glm::min(ink.max, over.max);
    const float area = ink.Size().x * ink.Size().y;
    if (high.x <= low.x || high.y <= low.y || area <= 0) return 0;
    return (high.x - low.x) * (high.y - low.y) / area;
}

bool IsRead(Node& node) {
    const Text* const text = node.Get<Text>();
    return text && !text->GetText().empty() && text->IsEnabled() && text->color.a >= 0.05f && IsOverScreen(node) &&
           !Screen::IsScrolledAway(node) && !IsUnderAnotherScreen(node) && !IsBehindAWindow(node);
}

/// The texts that a hint's or a lesson's hand hides: it shows where to tap, and should leave what is there readable.
std::vector<std::string> HiddenUnderHands() {
    // A letter or so hidden, not an edge of one touched as the finger comes down.
    constexpr float Hidden = 0.15f;
    std::vector<Bounds2> hands;
    for (Node* node : Screen::ShownNodes()) {
        const std::vector<Bounds2> ink = HandInk(*node);
        hands.insert(hands.end(), ink.begin(), ink.end());
    }
    if (hands.empty()) return {};
    std::vector<std::string> hidden;
    for (Node* node : Screen::ShownNodes()) {
        if (!IsRead(*node)) continue;
        const Bounds2 ink = node->Get<Text>()->WorldInk();
        if (std::any_of(hands.begin(), hands.end(),
                        [&ink](const Bounds2& hand) { return ShareCovered(ink, hand) > Hidden; }))
            hidden.push_back(Describe(*node));
    }
    return hidden;
}

/// A bar of progress says how far it has come and where it ends, on it or beside its fill. A bar of stars counts by
/// its stars, and one made without a count says its figures elsewhere.
bool CarriesNoCount(Node& node) {
    const kit::BarView* const bar = node.Get<kit::BarView>();
    if (!bar || bar->form != kit::BarView::Form::Straight || !bar->stars.empty() || !bar->count) return false;
    const std::vector<Text*> texts = node.GetAllInChildren<Text>();
    return std::none_of(texts.begin(), texts.end(), [](const Text* text) {
        return text->IsEnabled() && text->node().IsActiveInHierarchy() &&
               text->GetText().find_first_not_of(' ') != std::string::npos;
    });
}

/// The band at a card's foot that carries its name, or a tag in the name's place, where the card's face shows it.
Bounds2 NameplateArea(const kit::CardView& card) {
    const float top = kit::CardNameplate.y / kit::CardHeight;
    const float bottom = (kit::CardNameplate.y + kit::CardNameplate.height) / kit::CardHeight;
    const Bounds2 face = card.face->WorldBounds();
    const float height = face.Size().y;
    return {{face.min.x, face.max.y - bottom * height}, {face.max.x, face.max.y - top * height}};
}

/// Where the card's own words lie while they are faded out on purpose, as those of a card drawn too small for them to
/// be read are: they come back as it grows.
std::vector<Bounds2> WordsFadedForSize(const kit::CardView& card) {
    std::vector<Bounds2> inks;
    if (!card.node().GetInParents<kit::ReadableWords>()) return inks;
    for (Text* text : card.face->GetAllInChildren<Text>())
        if (text->node().IsActiveInHierarchy() && !text->GetText().empty()) inks.push_back(text->WorldInk());
    return inks;
}

/// Whether a player sees the node: active, on screen, not scrolled away nor under another screen or a window.
bool IsOnShow(const Node& node) {
    return node.IsActiveInHierarchy() && IsOverScreen(node) && !Screen::IsScrolledAway(node) &&
           !IsUnderAnotherScreen(node) && !IsBehindAWindow(node);
}

/// As much of a part of the node as the list that holds it shows: a list draws only inside its own rectangle. Of a
/// heading scrolled half past the list's edge only the part inside is read, and a badge standing over the rest, as the
/// status bar's level does, covers nothing; a card whose nameplate the edge cuts shows its name once it scrolls into
/// view. Nothing, with its corners crossed, for a part wholly out of the list's sight.
Bounds2 InSightOfItsList(const Node& node, const Bounds2& part) {
    const ScrollView* const list = node.GetInParents<ScrollView>();
    if (!list) return part;
    const Bounds2 view = list->node().WorldBounds();
    return {glm::max(part.min, view.min), glm::min(part.max, view.max)};
}

/// The cards on show whose nameplate stands empty, a dark band with nothing on it: a card whose name is written
/// elsewhere goes without one.
std::vector<std::string> EmptyNameplates() {
    std::vector<Bounds2> shown;
    for (Node* node : Screen::ShownNodes())
        if (IsRead(*node)) shown.push_back(node->Get<Text>()->WorldInk());
    std::vector<std::string> empty;
    for (const kit::CardView* card : Instances<kit::CardView>::Active()) {
        const Node& node = card->node();
        if (!card->nameplate || !card->face || !IsOnShow(node)) continue;
        const Bounds2 plate = NameplateArea(*card);
        if (ShareCovered(plate, InSightOfItsList(node, plate)) < 0.99f) continue;
        // Something written on it, most of it inside the band.
        const auto onPlate = [&plate](const Bounds2& ink) { return ShareCovered(ink, plate) > 0.5f; };
        const std::vector<Bounds2> faded = WordsFadedForSize(*card);
        if (std::none_of(shown.begin(), shown.end(), onPlate) && std::none_of(faded.begin(), faded.end(), onPlate))
            empty.push_back(node.name);
    }
    return empty;
}

/// A count or a "!" on a disc of its own, as a badge is drawn, rather than a tag's or a banner's plate.
bool IsBadge(const Node& node) {
    const kit::PlatedText* const plated = node.Get<kit::PlatedText>();
    return plated && node.HasRect() && plated->plate.radius * 2 >= node.Size().y - Slack;
}

/// A discount's seal: a jagged disc that carries its rate.
bool IsSeal(const Node& node) {
    const Image* const image = node.Get<Image>();
    return image && image->sprite && image->sprite == kit::BurstSprite() && node.HasRect();
}

/// The texts whose letters a badge or a discount's seal covers, as the line-up's order badge covered a name that took
/// two lines and the featured deal's seal the end of the bundle's name. A badge may touch a text's edge, as one on a
/// button's corner does, and a seal's spikes may reach over one, but each stands clear of its letters. A seal hides
/// only what is drawn before it: a level's number stands on one.
std::vector<std::string> HiddenUnderBadges() {
    // The seal's spikes ring a disc of four fifths of its radius.
    constexpr float SealCore = 0.8f;
    struct Cover {
        Bounds2 area;
        /// In drawing order; what is drawn after it stands on it.
        std::size_t drawn = std::numeric_limits<std::size_t>::max();
    };
    const std::vector<Node*> shown = Screen::ShownNodes();
    std::vector<Cover> covers;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        Node& node = *shown[index];
        const Bounds2 disc = node.WorldBounds();
        if (IsBadge(node) && IsRead(node)) covers.push_back({{disc.min + Slack, disc.max - Slack}});
        if (IsSeal(node)) {
            const Vec2 reach = disc.Size() * (SealCore / 2);
            covers.push_back({InSightOfItsList(node, {disc.Centre() - reach, disc.Centre() + reach}), index});
        }
    }
    if (covers.empty()) return {};
    std::vector<std::string> hidden;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        Node& node = *shown[index];
        if (!IsRead(node) || IsBadge(node) || IsSeal(*node.Parent())) continue;
        const Bounds2 ink = InSightOfItsList(node, node.Get<Text>()->WorldInk());
        if (std::any_of(covers.begin(), covers.end(),
                        [&](const Cover& cover) { return index < cover.drawn && ShareCovered(ink, cover.area) > 0; }))
            hidden.push_back(Describe(node));
    }
    return hidden;
}

/// The badges that a lesson's ring crosses, as the "!" of a card's upgrade stood on the ring round the button: the
/// ring's line runs through the disc, where a badge either stands clear of the line or the lesson hides it.
std::vector<std::string> BadgesOnTheLessonsRing() {
    std::vector<Bounds2> lines;
    for (const ForwardTarget* pointer : Instances<ForwardTarget>::Active()) {
        const Node* const ring = pointer->node().FindDescendant("Ring");
        if (ring && ring->IsActiveInHierarchy() && ring->HasRect()) lines.push_back(ring->WorldBounds());
    }
    if (lines.empty()) return {};
    std::vector<std::string> crossed;
    for (Node* node : Screen::ShownNodes()) {
        if (!IsBadge(*node) || !IsRead(*node)) continue;
        const Bounds2 disc = node->WorldBounds();
        const auto crosses = [&disc](const Bounds2& outer) {
            constexpr float Line = 8;
            const Bounds2 inner{outer.min + Line, outer.max - Line};
            const bool within = inner.Contains(disc.min) && inner.Contains(disc.max);
            return disc.Overlaps(outer) && !within;
        };
        if (std::any_of(lines.begin(), lines.end(), crosses)) crossed.push_back(Describe(*node));
    }
    return crossed;
}

/// The texts that a screen's confetti falls in front of. It celebrates behind what is read there, as a headline stands
/// in front of it: a scrap drawn over a letter cuts it out of the word ("N  MISS").
std::vector<std::string> HiddenUnderConfetti() {
    const std::vector<Node*> shown = Screen::ShownNodes();
    std::vector<std::pair<std::size_t, Bounds2>> falls;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Node& node = *shown[index];
        const bool confetti = node.name == "Confetti" && node.Get<Drawing>() && node.Get<Drawing>()->IsEnabled();
        // Confetti over a whole screen reaches out to its edges, past a notch.
        const Canvas* const canvas = node.GetInParents<Canvas>();
        if (confetti && canvas && canvas->mode != Canvas::Mode::World && !IsUnderAnotherScreen(node))
            falls.emplace_back(index, node.WorldBounds());
    }
    std::vector<std::string> hidden;
    for (std::size_t index = 0; index < shown.size() && !falls.empty(); ++index) {
        Node& node = *shown[index];
        if (!IsRead(node)) continue;
        const Bounds2 ink = InSightOfItsList(node, node.Get<Text>()->WorldInk());
        if (std::any_of(falls.begin(), falls.end(),
                        [&](const auto& fall) { return index < fall.first && ShareCovered(ink, fall.second) > 0; }))
            hidden.push_back(Describe(node));
    }
    return hidden;
}

/// What the coach covers of the screen below while one of its lessons or messages stands: the strip or the bubble
/// that holds the words, and the figure that leans out above a bubble, as far as the figure fills its picture. A
/// portrait in a strip's frame lies within the strip.
struct CoachCover {
    Bounds2 words;
    std::vector<Bounds2> figure;
    /// Whether the coach lets touches through, so that a list below still scrolls.
    bool letsListsScroll = false;
    /// Whether the coach's backdrop dims all of the screen below.
    bool dims = false;
};

/// As dark a shade as this or darker puts what lies under it out of the player's reading: the coach speaks over it.
constexpr float DimmingShade = 0.5f;

/// The place of a picture drawn whole within its node, in the world's points.
Bounds2 PictureBounds(const Image& picture) {
    const Bounds2 box = picture.node().WorldBounds();
    if (!picture.sprite || picture.sprite->Size().x <= 0 || picture.sprite->Size().y <= 0) return box;
    const Vec2 room = box.Size(), natural = picture.sprite->Size();
    const Vec2 size = natural * std::min(room.x / natural.x, room.y / natural.y);
    return {box.Centre() - size / 2.0f, box.Centre() + size / 2.0f};
}

std::vector<Bounds2> FigureInk(const Image& picture) {
    const Bounds2 drawn = PictureBounds(picture);
    std::vector<Bounds2> ink;
    for (const Area& part : HalfFigureInk()) {
        // The shares run down from the picture's top; the world's y runs up.
        const Vec2 low{Lerp(drawn.min.x, drawn.max.x, part.x), Lerp(drawn.max.y, drawn.min.y, part.Bottom())};
        const Vec2 high{Lerp(drawn.min.x, drawn.max.x, part.Right()), Lerp(drawn.max.y, drawn.min.y, part.y)};
        ink.push_back({low, high});
    }
    return ink;
}

std::vector<CoachCover> CoachOnShow() {
    std::vector<CoachCover> covers;
    for (const TutorialUI* view : Instances<TutorialUI>::Active()) {
        const bool shown = view->InfoPanel && view->InfoPanel->IsActiveInHierarchy() && view->DialogArea &&
                           view->DialogArea->IsActiveInHierarchy() && view->TextBubble;
        if (!shown || !view->TextField || view->TextField->GetText().empty()) continue;
        CoachCover cover;
        const bool strip = view->ModaType == TutorialModalType::Normal;
        cover.words = (strip ? *view->DialogArea : view->TextBubble->node()).WorldBounds();
        if (view->Coach && view->Coach->node().IsActiveInHierarchy() && !strip) cover.figure = FigureInk(*view->Coach);
        const Node& backdrop = view->FowardButton->node();
        cover.letsListsScroll = !backdrop.IsActiveInHierarchy() || !view->FowardButton->catchesTouches;
        cover.dims = backdrop.IsActiveInHierarchy() && view->backdrop && view->backdrop->color.a >= DimmingShade;
        covers.push_back(std::move(cover));
    }
    return covers;
}

/// Whether a shade of the coach's, as wide as half the screen or more, dims that point: the backdrop, or the shade
/// under the speaker who leans out.
bool IsUnderTheCoachsShade(Vec2 point) {
    const Vec2 screen = ScreenShape::Size();
    for (const TutorialUI* view : Instances<TutorialUI>::Active()) {
        if (!view->InfoPanel || !view->InfoPanel->IsActiveInHierarchy()) continue;
        for (const Shape* shade : view->InfoPanel->GetAllInChildren<Shape>()) {
            const Bounds2 box = shade->node().WorldBounds();
            const Fill& fill = shade->style.fill;
            float alpha = 0;
            for (int stop = 0; stop < fill.count; ++stop) alpha = std::max(alpha, fill.stops[stop].a);
            const bool wide = box.Size().x * box.Size().y >= 0.5f * screen.x * screen.y;
            if (shade->IsEnabled() && wide && alpha * shade->color.a > 0.05f && box.Contains(point)) return true;
        }
    }
    return false;
}

/// The part of the coach that stands over a box, if any: a box may touch the coach's edges by as much as an outline
/// reaches.
std::optional<std::string> CoachPartOver(const CoachCover& cover, const Bounds2& box) {
    const auto over = [&box](const Bounds2& part) { return box.Overlaps({part.min + Slack, part.max - Slack}); };
    if (over(cover.words)) return "strip";
    if (std::any_of(cover.figure.begin(), cover.figure.end(), over)) return "figure";
    return std::nullopt;
}

float AreaOf(const Bounds2& box) {
    const Vec2 size = glm::max(box.Size(), Vec2{0});
    return size.x * size.y;
}

/// The card or the row that a text of a list stands on, or the text itself where it stands on none, as a shelf's
/// heading does.
const Node& ItsCard(const Node& text) {
    const ScrollView* const list = text.GetInParents<ScrollView>();
    for (const Node* above = text.Parent(); list && above && above != &list->node(); above = above->Parent()) {
        if (IsInsideAPlate(text, *above)) return *above;
    }
    return text;
}

/// A card that has mostly gone past the list's edge or under the coach is one that the player scrolls to, as long as
/// the coach lets the list scroll: its title is not counted as hidden.
bool IsOnItsWayOut(const CoachCover& cover, const Node& text) {
    if (!cover.letsListsScroll) return false;
    const Node& card = ItsCard(text);
    const Bounds2 box = card.WorldBounds(), seen = InSightOfItsList(card, box);
    if (AreaOf(box) <= 0) return false;
    float covered = ShareCovered(seen, cover.words);
    for (const Bounds2& part : cover.figure) covered = std::max(covered, ShareCovered(seen, part));
    return AreaOf(seen) / AreaOf(box) * (1 - covered) < 0.5f;
}

/// Whether a player would see the node but for the coach over it, whose backdrop takes the touches over all below.
bool IsInSightBelowTheCoach(const Node& node) {
    return node.IsActiveInHierarchy() && IsOverScreen(node) && !Screen::IsScrolledAway(node) && !IsBehindAWindow(node);
}

/// A title of a card, a row or a shelf, in the display face, or a name or a caption in the face of names, that the list
/// has brought into view. A button's label is in the display face too, but names no card.
bool IsTitleInAList(const Node& node) {
    const Text* const text = node.Get<Text>();
    if (!text || !text->IsEnabled() || text->GetText().empty() || text->color.a < 0.05f) return false;
    if (text->style.font != Font::Display && text->style.font != Font::Label) return false;
    const kit::StyledButton* const button = node.GetInParents<kit::StyledButton>();
    if (button && button->label.Is(text)) return false;
    return node.Parent() && node.Parent()->GetInParents<ScrollView>() && IsInSightBelowTheCoach(node);
}

/// The names of the buttons that the lesson on screen points at, or will: those of its lines still to come, and of
/// the lessons that follow it in its stage.
std::vector<std::string> TargetsToCome() {
    const TutorialManager* const manager = TutorialManager::manager.Get();
    if (!manager || !manager->currentTutorial) return {};
    std::vector<std::string> names;
    const auto add = [&names](TutorialData& lesson, std::size_t fromStep) {
        const std::vector<Dialog>& steps = lesson.GetDialogList();
        for (std::size_t step = fromStep; step < steps.size(); ++step) {
            for (const std::string& target : steps[step].dialogButtonList) {
                std::string name = target.substr(0, target.find('@'));
                if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
            }
        }
    };
    TutorialData& lesson = *manager->currentTutorial;
    add(lesson, static_cast<std::size_t>(std::max(manager->currentDialog, 0)));
    for (const std::vector<std::string>& stage : nd::protocol::LessonStages()) {
        const auto at = std::find(stage.begin(), stage.end(), lesson.name);
        if (at == stage.end()) continue;
        for (auto next = at + 1; next != stage.end(); ++next) {
            if (const TutorialPtr later = TutorialManager::FindTutorial(*next)) add(*later, 0);
        }
    }
    return names;
}

/// What the coach hides, in a lesson or a message of its own: a window's title, a title or a name in a list, or the
/// button that the lesson points at now or will point at next.
std::vector<std::string> HiddenUnderTheCoach() {
    const std::vector<CoachCover> covers = CoachOnShow();
    std::vector<std::string> hidden;
    const auto check = [&](const Node& node, const Bounds2& box, const std::string& what, bool scrolls) {
        for (const CoachCover& cover : covers) {
            const std::optional<std::string> part = CoachPartOver(cover, box);
            if (part && !(scrolls && IsOnItsWayOut(cover, node))) {
                hidden.push_back(what + " lies under the coach's " + *part);
                return;
            }
        }
    };
    if (covers.empty()) return hidden;
    const bool dims = std::any_of(covers.begin(), covers.end(), [](const CoachCover& cover) { return cover.dims; });
    for (const kit::ModalLayout* window : Instances<kit::ModalLayout>::Active()) {
        const Node& title = window->title->node();
        if (window->title->IsEnabled() && IsOverScreen(window->node()))
            check(title, title.WorldBounds(), Describe(title), false);
    }
    // A list that the coach speaks over, dimmed, goes on under the coach; a title left lit is one to read now.
    for (Node* node : dims ? std::vector<Node*>{} : Screen::ShownNodes()) {
        if (IsTitleInAList(*node))
            check(*node, InSightOfItsList(*node, node->Get<Text>()->WorldInk()), Describe(*node), true);
    }
    std::vector<const Node*> pointedAt;
    for (const ForwardTarget* pointer : Instances<ForwardTarget>::Active()) {
        const Button* const target = pointer->Target();
        if (!target || !target->node().IsActiveInHierarchy()) continue;
        pointedAt.push_back(&target->node());
        check(target->node(), target->node().WorldBounds(), "the lesson's target " + target->node().name, false);
        if (IsUnderTheCoachsShade(target->node().WorldBounds().Centre()))
            hidden.push_back("the lesson's target " + target->node().name + " lies under the coach's shade");
    }
    for (const std::string& name : TargetsToCome()) {
        const Node* const next = FindNode(name);
        const bool pointed = std::find(pointedAt.begin(), pointedAt.end(), next) != pointedAt.end();
        if (next && !pointed && IsInSightBelowTheCoach(*next))
            check(*next, InSightOfItsList(*next, next->WorldBounds()), "the lesson's next target " + name, true);
    }
    return hidden;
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

bool HasLetterMultiplier(std::string_view text) {
    const auto isLetter = [](char letter) { return std::isalpha(static_cast<unsigned char>(letter)) != 0; };
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    const auto at = [text](std::size_t index) { return index < text.size() ? text[index] : ' '; };
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (text[index] != 'x' && text[index] != 'X') continue;
        const bool standsAlone = index == 0 || !isLetter(text[index - 1]);
        const bool countAfter = isDigit(at(index + 1)) || (at(index + 1) == ' ' && isDigit(at(index + 2)));
        const bool countBefore = index > 0 && isDigit(text[index - 1]) && !isLetter(at(index + 1));
        if ((standsAlone && countAfter) || countBefore) return true;
    }
    return false;
}

bool HasForeignPrice(std::string_view text, std::string_view decimalMark) {
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    for (std::size_t sign = text.find('$'); sign != std::string_view::npos; sign = text.find('$', sign + 1)) {
        std::size_t end = sign + 1;
        if (end < text.size() && text[end] == ' ') ++end;
        const std::size_t start = end;
        while (end < text.size() && (isDigit(text[end]) || text[end] == '.' || text[end] == ',')) ++end;
        // The mark before the last two digits divides the cents; a price without cents shows none.
        const std::string_view amount = text.substr(start, end - start);
        if (amount.size() < 4 || !isDigit(amount.front()) || !isDigit(amount[amount.size() - 1]) ||
            !isDigit(amount[amount.size() - 2]) || isDigit(amount[amount.size() - 3]))
            continue;
        if (amount.substr(amount.size() - 3, 1) != decimalMark) return true;
    }
    return false;
}

/// The alert, even where the coach's window covers it: the two stand over everything else, one over the other.
bool IsTheAlert(const Node& node) {
    const AlertView* const alert = FindComponent<AlertView>();
    return alert && AlertBox::ModalAlertIsOpen() && node.GetScene() == alert->node().GetScene();
}

/// Part of a window that takes turns with the others, as opposed to a screen that takes turns.
bool IsInATurnsWindow(const Node& node) {
    const kit::TakesTurns* const turn = node.GetInParents<kit::TakesTurns>();
    return turn && !turn->isScreen;
}

/// A window that another one covers, but for the alert: the one below still shows round the edges of the one above,
/// its close button and its title beside them. An announcement that fills the screen covers it as a window does.
bool IsUnderAnotherWindow(const Node& node) {
    const Node* const top = Pointer::TopAt(node.WorldBounds().Centre());
    if (!top || !IsUnderAnotherScreen(node) || IsTheAlert(*top)) return false;
    const Canvas* const canvas = top->GetInParents<Canvas>();
    return canvas && (canvas->node().GetInChildren<kit::ModalLayout>() || IsInATurnsWindow(*top));
}

/// What flies to the status bar, a match's winnings or a burst of coins, crosses the face of a window that takes turns,
/// or of such a screen, when it flies while one is open: it is meant to land before one opens. The pictures that a
/// window flies itself are part of it. A picture that waits to set off is drawn at no size, and crosses nothing.
std::vector<std::string> FlightsOverWindows() {
    std::vector<const Node*> flying;
    for (const Particle* particle : Instances<Particle>::Active()) {
        const Bounds2 bounds = particle->node().WorldBounds();
        if (bounds.Size().x > 0 && bounds.Size().y > 0) flying.push_back(&particle->node());
    }
    if (flying.empty()) return {};
    std::vector<std::string> crossed, kinds;
    for (Node* node : Screen::ShownNodes()) {
        if (!node->Get<kit::TakesTurns>() || !IsOverScreen(*node)) continue;
        const Bounds2 window = node->WorldBounds();
        for (const Node* picture : flying) {
            if (picture->IsInside(*node) || !picture->WorldBounds().Overlaps(window)) continue;
            if (std::find(kinds.begin(), kinds.end(), picture->name) == kinds.end()) kinds.push_back(picture->name);
            if (crossed.empty() || crossed.back() != WindowName(*node)) crossed.push_back(WindowName(*node));
        }
    }
    if (crossed.empty()) return {};
    crossed.insert(crossed.begin(), Join(kinds, " and ") + " in flight");
    return crossed;
}

std::vector<std::string> UnderTheCoach() {
    return HiddenUnderTheCoach();
}

std::vector<std::string> WindowsAtOnce() {
    // Those that count beside a window that takes turns: all but the alert, which may stand over anything, and the
    // modal that such a window is built of.
    std::vector<std::string> modals, turns, besideTurns;
    if (ModalMessageController::IsWindowOnScreen()) modals.push_back("the coach's message");
    besideTurns = modals;
    for (Node* node : Screen::ShownNodes()) {
        const kit::ModalLayout* const modal = node->Get<kit::ModalLayout>();
        if (modal && IsOverScreen(*node) &&
            (!IsUnderAnotherScreen(*node) || IsTheAlert(*node) || IsUnderAnotherWindow(*node))) {
            modals.push_back(ModalName(*modal));
            if (!IsTheAlert(*node) && !IsInATurnsWindow(*node)) besideTurns.push_back(ModalName(*modal));
        }
        // One of these under another is as wrong as one beside it: they are meant to come one after the other.
        const kit::TakesTurns* const turn = node->Get<kit::TakesTurns>();
        if (turn && !turn->isScreen) turns.push_back(WindowName(*node));
    }
    if (turns.size() >= 2) return turns;
    if (std::vector<std::string> flights = FlightsOverWindows(); !flights.empty()) return flights;
    // An offer over an announcement is two windows as much as two offers are.
    if (!turns.empty() && !besideTurns.empty()) {
        turns.insert(turns.end(), besideTurns.begin(), besideTurns.end());
        return turns;
    }
    // The toast takes no touches, but over a window it hides the window's title, or what stands beside it.
    if (AchievementToast::IsOnShow() && (!modals.empty() || !turns.empty())) {
        std::vector<std::string> windows{"the achievement toast"};
        windows.insert(windows.end(), modals.begin(), modals.end());
        windows.insert(windows.end(), turns.begin(), turns.end());
        return windows;
    }
    if (modals.size() < 2) modals.clear();
    return modals;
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
        if (StopsShortOfTheScreensEdge(*node))
            faults.push_back(Describe(*node) + " stops at the safe edge, short of the screen's edge");
        if (text) CheckText(*node, *text, faults);
        if (CarriesNoCount(*node)) faults.push_back(Describe(*node) + " is a bar that carries no count");
    }
    for (std::string& fault : ListFaults::Find()) faults.push_back(std::move(fault));
    for (std::string& hidden : HiddenUnderTheCoach()) faults.push_back(std::move(hidden));
    for (const std::string& hidden : HiddenUnderHands()) faults.push_back(hidden + " lies under a pointing hand");
    for (const std::string& hidden : HiddenUnderBadges()) faults.push_back(hidden + " lies under a badge");
    for (const std::string& hidden : HiddenUnderConfetti()) faults.push_back(hidden + " lies under the confetti");
    for (const std::string& badge : BadgesOnTheLessonsRing()) faults.push_back(badge + " stands on the lesson's ring");
    for (const std::string& card : EmptyNameplates()) faults.push_back(card + " shows an empty nameplate");
    if (const std::vector<std::string> windows = WindowsAtOnce(); !windows.empty())
        faults.push_back("windows open at once: " + Join(windows, ", "));
    for (std::string& fault : MatchFaults::Find()) faults.push_back(std::move(fault));
    for (std::string& fault : FigureFaults::Find()) faults.push_back(std::move(fault));
    return faults;
}

} // namespace QovGameLogic::driving::ScreenFaults
