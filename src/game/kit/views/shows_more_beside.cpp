/*
 * Shows how far a sideways list has scrolled as a thin bar along its foot. Start makes the bar
 * hidden, and each Arrange shows, sizes and moves it from the scroll position and the content's
 * width.
 */
#include "game/kit/views/shows_more_beside.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

void ShowsMoreBeside::Start() {
    m_view = node().Get<ScrollView>();
    Node& bar = node().AddChild("MoreBeside", Place::BottomLeft(0, Inset, Shortest, Height));
    bar.Add<Shape>(ShapeStyle{.fill = Mute.WithAlpha(0.55f), .radius = Height / 2});
    bar.GetOrAdd<LayoutItem>().ignored = true;
    bar.SetActive(false);
    m_bar = bar;
}

void ShowsMoreBeside::Arrange() {
    if (!m_view || !m_bar || !m_view->content) return;
    const float shown = node().Size().x, whole = m_view->content->Size().x;
    // Within a point of the end, nothing worth a sign lies there.
    const float beyond = (1 - m_view->HorizontalPosition()) * (whole - shown);
    // HorizontalPosition grows to 1 at the right end: 300 shown of 900 at 0.25 leaves 450 beyond,
    // so the bar shows, 100 long and 50 from the left.
    const bool more = whole > shown + 1 && beyond > 1;
    m_bar->SetActive(more);
    if (!more) return;
    const float length = std::clamp(shown * shown / whole, Shortest, shown);
    const float left = m_view->HorizontalPosition() * (shown - length);
    const Placement place = Place::BottomLeft(left, Inset, length, Height);
    if (m_bar->GetPlacement() != place) m_bar->SetPlacement(place);
}

} // namespace QovGameLogic::kit
