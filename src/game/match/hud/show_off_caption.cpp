/*
 * Builds a tag and the star's name on a canvas of their own at overlay order, above a shade that
 * darkens towards the bottom. The returned root holds all of it, so the caller can handle the
 * caption as one node.
 */
#include "game/match/hud/show_off_caption.h"

#include "engine/ui/canvas.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

Node& AddShowOffCaption(Node& parent, const std::string& starName) {
    // Long enough for the loading overlay to have swept off.
    constexpr float Delay = 0.5f;
    Node& root = parent.AddChild("ShowOffCaption");
    AddCanvas(root, kit::Order::Overlay);
    Node& shade = root.AddChild("Shade", Place::BottomBand(0, 420));
    shade.Add<Shape>(ShapeStyle{.fill = {kit::Ink.WithAlpha(0), kit::Ink.WithAlpha(0.85f)}});
    shade.Add<ScreenEdges>();

    Node& caption = root.AddChild("Caption", Place::Bottom(60, 1000, 210));
    kit::Tag(caption, {.place = Place::Top(0, 0, 64), .key = "ShowOffWatch", .color = kit::Volt});
    kit::Title(caption, {.place = Place::BottomBand(0, 130), .text = starName, .size = 104, .outlined = true});
    // Only the caption waits and rises; the shade is a sibling and stands there from the start.
    kit::Enter(caption, kit::Entrance::Rise, Delay);
    return root;
}

} // namespace QovGameLogic
