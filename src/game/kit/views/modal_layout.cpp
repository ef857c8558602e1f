/*
 * Stacks the body and the shown buttons from the top down, fits the panel's height to the sum,
 * then stands it about the middle of its parent. Width is taken from the node as it is and height
 * comes out of the stacking, so `GiveWay`, which reads that height, can be asked only once the
 * size is set.
 */
#include "game/kit/views/modal_layout.h"

#include "game/kit/views/windows_give_way.h"

namespace QovGameLogic::kit {
namespace {

constexpr float ActionsGap = 40;
/// Between a strip and the title that moves down below it.
constexpr float StripGap = 24;

/// A strip's rectangle as laid out, untouched by the scale of its entrance, which would make the window creep.
Bounds2 LaidOut(const Node& strip) {
    const Vec2 centre{strip.ToWorld(Vec3{0})};
    return {centre - strip.Size() / 2.0f, centre + strip.Size() / 2.0f};
}

} // namespace

void ModalLayout::Arrange() {
    const float width = node().Size().x - 2 * ModalMargin;
    const bool titled = !title->GetText().empty();
    title->SetEnabled(titled);
    // The lower bound never passes the upper, as std::clamp needs: a width of 800 gives 420 to
    // 720, and a width of 400 gives 400 to 420.
    const float bannerWidth =
        std::clamp(title->PreferredSize(0).x + 80, std::min(420.0f, width), std::max(420.0f, width - 80));
    title->node().SetSize({bannerWidth, BannerHeight});

    ArrangeOwn(*body);
    // With a title the body starts at 56 + 50 - 6 = 100, without one at 56.
    float top = titled ? ModalMargin + BannerHeight / 2 - 6 : ModalMargin;
    Put(*body, {ModalMargin, top}, {width, body->Size().y});
    top += body->Size().y;

    const int buttons = ShownButtons();
    if (buttons > 0) {
        const float rowWidth = buttons == 1 ? std::min(width, 480.0f) : width;
        Put(*actions, {(node().Size().x - rowWidth) / 2, top + ActionsGap}, {rowWidth, ActionsHeight});
        top += ActionsGap + ActionsHeight;
    }
    node().SetSize({node().Size().x, top + ModalMargin - 8});
    node().SetAnchoredPosition({0, -lowered - GiveWay()});
}

// Measures from the parent's middle, not from where the panel now stands, so that one pass's move
// does not feed the next.
float ModalLayout::GiveWay() const {
    const Node* const parent = node().Parent();
    if (!parent) return 0;
    const Bounds2 room = parent->WorldBounds();
    const Vec2 size = node().Size();
    const float centreX = room.Centre().x;
    // Where the modal is placed: the title's plate stands half out of the panel's top.
    const float centreY = room.Centre().y - lowered;
    const float titleTop = centreY + size.y / 2 + BannerHeight / 2;
    const float bottom = centreY - size.y / 2;
    float wanted = 0;
    for (const WindowsGiveWay* mark : Instances<WindowsGiveWay>::Active()) {
        const Bounds2 strip = LaidOut(mark->node());
        const bool across = strip.min.x < centreX + size.x / 2 && strip.max.x > centreX - size.x / 2;
        const bool above = strip.Centre().y > centreY;
        // The strip that asks for most decides, which clears the others too.
        if (across && above) wanted = std::max(wanted, titleTop + StripGap - strip.min.y);
    }
    // The room left under the panel caps the move; where there is none, the panel stays put even
    // under a strip.
    const float lowest = bottom - (room.min.y + ScreenShape::Safe().bottom + ModalMargin);
    return std::clamp(wanted, 0.0f, std::max(lowest, 0.0f));
}

int ModalLayout::ShownButtons() const {
    const auto shown = [](const Node* button) { return button->IsActive() && !button->IsDoomed(); };
    return static_cast<int>(std::count_if(actions->Children().begin(), actions->Children().end(), shown));
}

} // namespace QovGameLogic::kit
