/*
 * Builds the frames that the game's screens stand in: canvases with backdrops, headers, modals and
 * the coach's bubble. Each builder adds child nodes to a scene or a parent and returns references
 * to the parts that its caller goes on to fill or wire. Both forms of modal differ only in how
 * they make their root and then share one routine for the rest. Backdrops and bubbles are painted
 * by callbacks that run after the builder has returned, so these callbacks hold copies of what
 * they need and no reference to the description.
 */
#include "game/kit/screens.h"

#include "game/kit/buttons.h"
#include "game/kit/pictures.h"
#include "game/kit/texts.h"
#include "game/kit/views/modal_layout.h"
#include "game/kit/views/motion.h"

namespace QovGameLogic::kit {
namespace {

// Distance from the camera to the plane of the far backdrop. Models have to stand nearer than this
// to show in front of it.
constexpr float FarPlane = 40;

// Fills a root that the caller has made. The scrim goes in first and catches touches, so what lies
// below cannot be tapped while the modal shows. The scrim fades in while the panel pops, as two
// separate entrances.
ModalParts FillModal(Node& root, const ModalDesc& desc) {
    Enter(Scenery(root, Backdrop::Scrim).node(), Entrance::Fade);
    Node& panel = Panel(root, {.place = Place::Centre(desc.width, 400)});
    Enter(panel, Entrance::Pop);
    ModalLayout& layout = panel.Add<ModalLayout>();

    const Placement bodyPlace = Place::Top(ModalMargin, desc.width - 2 * ModalMargin, desc.bodyHeight);
    // A fixed height gives a bare node that the caller places things in freely. With 0 the column
    // fits its content, and the height of 0 in `bodyPlace` is only where it starts.
    layout.body = desc.bodyHeight > 0 ? panel.AddChild("Body", bodyPlace)
                                      : Column(panel, {.name = "Body", .place = bodyPlace, .fitsContent = true});
    layout.actions = Row(panel, {.name = "Actions",
                                 .place = Place::BottomBand(ModalMargin, ActionsHeight, ModalMargin),
                                 .spacing = 32,
                                 .along = Justify::Stretch});
    // The offset of minus half the banner's height makes it straddle the panel's top edge.
    layout.title = Banner(panel, {.name = "Title",
                                  .place = Place::Top(-BannerHeight / 2, 520, BannerHeight),
                                  .key = desc.title,
                                  .text = desc.titleText,
                                  .tone = desc.tone});

    ModalParts parts{root, panel, *layout.title, *layout.body, *layout.actions};
    // Without either of these `parts.close` stays an empty reference, so test it before use. With
    // `closable` alone the button has no action of its own yet, and the caller has to wire one
    // through `parts.close`.
    if (desc.closable || desc.onClose) {
        parts.close = IconButton(panel, {.name = "CloseButton",
                                         .place = Place::TopRight(-18, -40, 92, 98),
                                         .icon = "close",
                                         .tone = Tone::Alert,
                                         .onClick = desc.onClose});
    }
    return parts;
}

// Paints the box first and the tail over it, since the tail has to cover the box's outline where
// the two meet.
void PaintBubble(Painter& painter, Vec2 size, Tail tail) {
    ShapeStyle paper = Inked(Paper, PanelRadius);
    paper.shadow = DropShadow;
    painter.Box(Area::Of(size), paper);
    if (tail == Tail::None) return;
    const bool down = tail == Tail::Down;
    // The middle of the tail's foot: 0.3 along the bottom edge, or 0.52 down a side. A bubble of
    // 620 by 260 with its tail to the left has it at (0, 135.2).
    const Vec2 root = Area::Of(size).At(down ? 0.3f : tail == Tail::Left ? 0 : 1, down ? 1 : 0.52f);
    // `out` points away from the box and `aside` runs along its edge. The absolute value keeps
    // `aside` pointing down for both side tails, so their tips drop by the same 6 points. In the
    // example above the foot runs from 107.2 to 163.2 and the tip is at (-64, 141.2).
    const Vec2 out = down ? Vec2{0, 1} : Vec2{tail == Tail::Left ? -1 : 1, 0}, aside{out.y, std::abs(out.x)};
    const Vec2 first = root - aside * 28.0f, tip = root + out * 64.0f + aside * 6.0f, last = root + aside * 28.0f;
    painter.Polyline({first + out * 1.0f, tip, last + out * 1.0f}, 2 * Border - 2, Ink);
    // Painted after the ink line and begun 8 points inside the box, so that the paper hides the
    // border across the tail's mouth and box and tail read as one shape.
    painter.Polygon({first - out * 8.0f, first, tip, last, last - out * 8.0f}, {.fill = Paper});
}

} // namespace

Node& Screen(Scene& scene, const ScreenDesc& desc) {
    Node& root = scene.AddRoot(desc.name);
    AddCanvas(root, desc.order);
    if (desc.backdrop != Backdrop::None) Scenery(root, desc.backdrop);
    return root;
}

Drawing& Scenery(Node& parent, Backdrop backdrop) {
    Drawing& drawing = Sketch(parent, "Backdrop", Place::Fill(),
                              [backdrop](Painter& painter, Vec2 size) { art::Scenery(painter, size, backdrop); });
    // `Screen` leaves out the backdrop for `None`, so this case matters only to those who call
    // here directly.
    drawing.catchesTouches = backdrop != Backdrop::None;
    drawing.node().Add<ScreenEdges>();
    return drawing;
}

Canvas& FarScenery(Scene& scene, Backdrop backdrop) {
    Canvas& canvas = AddCanvas(scene.AddRoot("FarScenery"), Order::Backdrop);
    canvas.mode = Canvas::Mode::CameraSpace;
    canvas.planeDistance = FarPlane;
    // `Scenery` has just switched touches on for the backdrop; a far one must let them go, so this
    // has to come after the call.
    Scenery(canvas.node(), backdrop).catchesTouches = false;
    return canvas;
}

Node& Blocker(Node& parent, std::string name) {
    // A `Control` with no drawing beside it: it takes touches yet paints nothing.
    Node& blocker = Floating(parent.AddChild(std::move(name), Place::Fill()).Add<Control>().node());
    blocker.Add<ScreenEdges>();
    return blocker;
}

// The row is filled from left to right, so the order of the calls is the order on the screen. An
// empty `backName` leaves `back` empty, and `onBack` is then not used.
HeaderParts Header(Node& screen, const HeaderDesc& desc) {
    Node& root = Row(screen, {.name = "Header", .place = Place::TopBand(48, 110, Margin), .spacing = 28});
    Ref<StyledButton> back;
    if (!desc.backName.empty())
        back = IconButton(root, {.name = desc.backName, .icon = "arrow-left", .onClick = desc.onBack});
    Text& title = Title(root, {.name = "Title",
                               .place = Place::Size(0, 110),
                               .key = desc.key,
                               .text = desc.text,
                               .size = 76,
                               .align = TextAlign::Left});
    // The title starts with no width and takes what the other children leave, which pushes the
    // trailing row to the right end.
    Flexible(title.node());
    Node& trailing = Row(root, {.name = "Trailing",
                                .place = Place::Size(0, 110),
                                .spacing = 52,
                                .padding = {.left = 20},
                                .fitsContent = true});
    return {root, title, back, trailing};
}

ModalParts Modal(Scene& scene, const ModalDesc& desc) {
    // No backdrop here, because `FillModal` lays its own scrim. Only this form uses `desc.order`;
    // the one below is drawn within its parent's canvas.
    return FillModal(Screen(scene, {.name = desc.name, .backdrop = Backdrop::None, .order = desc.order}), desc);
}

ModalParts Modal(Node& parent, const ModalDesc& desc) {
    return FillModal(parent.AddChild(desc.name, Place::Fill()), desc);
}

BubbleParts CoachBubble(Node& parent, const BubbleDesc& desc) {
    Node& root = Sketch(parent, desc.name, desc.place.value_or(Place::Size(620, 260)),
                        [tail = desc.tail](Painter& painter, Vec2 size) { PaintBubble(painter, size, tail); })
                     .node();
    // With a width of 0 the tag fits its text, and the pivot at its left edge makes it grow to the
    // right from 40.
    PlatedText& speaker = Tag(root, {.name = "Speaker",
                                     .place = Place::TopLeft(40, -27, 0, 54).Pivot(0, 0.5f),
                                     .key = desc.speakerKey,
                                     .color = Volt});
    // Whoever names a speaker later must also activate this node.
    speaker.node().SetActive(!desc.speakerKey.empty());
    Text& text = Body(root, {.place = Place::Fill(Margin, 44, Margin, 52),
                             .key = desc.key,
                             .text = desc.text,
                             .size = 42,
                             .color = Ink,
                             .align = TextAlign::Left});
    Node& more = Icon(root, {.name = "More",
                             .place = Place::BottomRight(26, 12, 56, 56),
                             .icon = "chevron-double-right",
                             .color = Violet})
                     .node();
    Pulse(more, 0.18f);
    return {root, speaker, text, more};
}

} // namespace QovGameLogic::kit
