/*
 * Measures the caption's lines after the first and writes their height, plus `hanging`, as the
 * room after this node, but only while its parent is a vertical stack.
 */
#include "game/kit/views/caption_room.h"

#include "engine/ui/layout.h"
#include "engine/ui/stack_layout.h"

namespace QovGameLogic::kit {

void CaptionRoom::Update() {
    const StackLayout* const column = node().Parent() ? node().Parent()->Get<StackLayout>() : nullptr;
    if (!caption || !column || column->style.axis != Axis::Vertical) return;
    const TextLayout& fitted = caption->Fitted();
    const bool shown = caption->node().IsActive() && !caption->GetText().empty() && fitted.lines > 1;
    const float below = shown ? fitted.extent.y * static_cast<float>(fitted.lines - 1) / fitted.lines : 0;
    node().GetOrAdd<LayoutItem>().after = below + hanging;
}

} // namespace QovGameLogic::kit
