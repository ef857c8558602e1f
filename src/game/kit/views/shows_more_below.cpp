/*
 * Shows how much of a vertical list is in view as a thin overlay bar. Start makes the bar once,
 * hidden and outside the list's own layout, and each Arrange works out from the scroll position
 * and the content's height whether it shows, how long it is and how far down it stands. Until the
 * view, its content and the bar exist, Arrange does nothing.
 */
#include "game/kit/views/shows_more_below.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "engine/ui/shape.h"
#include "game/kit/theme.h"

namespace QovGameLogic::kit {

void ShowsMoreBelow::Start() {
    m_view = node().Get<ScrollView>();
    Node& bar = node().AddChild("MoreBelow", Place::TopRight(Inset, 0, Width, Shortest));
    bar.Add<Shape>(ShapeStyle{.fill = Mute.WithAlpha(0.55f), .radius = Width / 2});
    bar.GetOrAdd<LayoutItem>().ignored = true;
    bar.SetActive(false);
    m_bar = bar;
}

const Node* ShowsMoreBelow::Bar() const {
    return m_bar && m_bar->IsActiveInHierarchy() ? m_bar.Get() : nullptr;
}

bool ShowsMoreBelow::RowBelow() const {
    const float foot = node().WorldBounds().min.y;
    const std::vector<Node*>& items = m_view->content->Children();
    return std::any_of(items.begin(), items.end(), [foot](const Node* item) {
        return item->IsActive() && !item->IsDoomed() && item->WorldBounds().min.y < foot - 1;
    });
}

void ShowsMoreBelow::Arrange() {
    if (!m_view || !m_bar || !m_view->content) return;
    const float shown = node().Size().y, whole = m_view->content->Size().y;
    // Past a point of the end, nothing worth a sign lies there.
    const float below = m_view->VerticalPosition() * (whole - shown), above = whole - shown - below;
    // VerticalPosition runs from 1 at the top to 0 at the end: 400 shown of 1000 at 0.5 leaves 300
    // below and 300 above.
    const bool more = whole > shown + 1 && ((below > 1 && RowBelow()) || (andAbove && above > 1));
    m_bar->SetActive(more);
    if (!more) return;
    // With 400 shown of 1000 the bar is 160 long, and at position 0.5 its top lies 120 down.
    const float length = std::clamp(shown * shown / whole, Shortest, shown);
    const float top = (1 - m_view->VerticalPosition()) * (shown - length);
    const Placement place = Place::TopRight(Inset, top, Width, length);
    if (m_bar->GetPlacement() != place) m_bar->SetPlacement(place);
}

} // namespace QovGameLogic::kit
