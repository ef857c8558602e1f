/*
 * Follows one name label frame by frame for up to two seconds, noting where it rests and how far
 * left it strays afterwards.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "game/match/hud/actor_name_label.h"

namespace QovGameLogic {
namespace {

TEST(ActorNameLabel, ComesToRestWhollyOnScreenAndNeverSwingsTowardTheLeftEdge) {
    Node& canvas = AddCanvas(Node::Create("Hud")).node();
    Node& parent = canvas.AddChild("ActorNameParent", Place::TopBand(1500, 130));
    ShowActorNameLabel(parent, "HULMA");
    float rest = -1, leftmost = ScreenWidth;
    for (int frame = 0; frame < 120; ++frame) {
        Application::Step(1 / 60.0f);
        const Node* const label = parent.Children().empty() ? nullptr : &parent.Child(0);
        // The label may go before the frames run out; its bounds are read only while it lasts.
        if (!label || label->IsDoomed()) break;
        const Bounds2 bounds = label->WorldBounds();
        // If the label is gone by this frame, rest stays at -1 and the first check fails.
        if (frame == 60) rest = bounds.min.x;
        if (frame >= 60) leftmost = std::min(leftmost, bounds.min.x);
    }
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest + 680, ScreenWidth);
    EXPECT_GE(leftmost, rest - 1) << "once at rest, it only moves on to the right";
    canvas.Destroy();
}

} // namespace
} // namespace QovGameLogic
