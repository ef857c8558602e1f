/*
 * Turns a running count of tricks into one of four faces and paints that face. UpdateBadge picks
 * the face from the count, the Handle methods store it, and Paint draws from what they stored. The
 * label naming the award is a separate child node, hidden from creation until ShowBadgeLabel.
 */
#include "game/match/combo/combo_badge.h"

#include "engine/paint/painter.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"

namespace QovGameLogic {

ComboBadge& ComboBadge::Create(Node& parent, const Placement& placement, Kind kind) {
    const bool perfect = kind == Kind::AllPerfect;
    Node& node = parent.AddChild(perfect ? "PerfectBadge" : "NoMissBadge", placement);
    auto& badge = node.Add<ComboBadge>();
    badge.m_kind = kind;
    badge.color = perfect ? kit::Volt : kit::Aqua;
    badge.m_finalLabel = kit::Heading(node, {.name = "Label",
                                             .place = Place::Left(-312, 300, 50),
                                             .key = perfect ? "BadgeAllPerfect" : "BadgeNoMiss",
                                             .size = 34,
                                             .color = badge.color,
                                             .align = TextAlign::Right,
                                             .outlined = true})
                             .node();
    badge.m_finalLabel->SetActive(false);
    return badge;
}

void ComboBadge::UpdateBadge(int combo, int totalTrickCount) {
    // Tested first, so a total of zero never reaches the division below: 0 of 0 already counts as
    // perfect.
    if (combo >= totalTrickCount) return HandlePerfectCombo();
    if (combo <= 0) return HandleErrorCombo();
    // Here the count is at least 1 and below the total, so the share lies between 0 and 1: 3 of 4
    // gives 0.75, which Paint draws as an arc of 270 degrees.
    m_progress = static_cast<float>(combo) / static_cast<float>(totalTrickCount);
    HandleDoingCombo();
}

void ComboBadge::HandlePerfectCombo() {
    m_face = Face::Perfect;
    activeState = true;
}

void ComboBadge::HandleDisableCombo() {
    m_face = Face::Off;
    activeState = false;
}

void ComboBadge::HandleErrorCombo() {
    m_face = Face::Error;
    activeState = false;
}

void ComboBadge::Paint(Painter& painter, Vec2 size) {
    const Vec2 centre = size / 2.0f;
    const float radius = std::min(size.x, size.y) / 2;
    const char* icon = m_kind == Kind::AllPerfect ? "star" : "link-variant";
    // The earned face returns early, so it has neither the rim nor the slash.
    if (m_face == Face::Perfect) {
        painter.Glow(centre, radius * 1.6f, color.WithAlpha(0.6f));
        painter.Circle(centre, radius * 0.94f, kit::Inked(color, 0));
        return painter.Icon(icon, centre, radius * 1.2f, kit::Ink);
    }
    painter.Circle(centre, radius, {.fill = kit::Ink.WithAlpha(0.88f)});
    painter.Ring(centre, radius * 0.8f, radius * 0.18f, kit::Dim);
    if (m_face == Face::On) painter.Arc(centre, radius * 0.8f, 0, 360 * m_progress, radius * 0.18f, color);
    painter.Icon(icon, centre, radius * 0.96f, m_face == Face::On ? color : Lerp(kit::Dim, kit::Mute, 0.3f));
    // Half the radius each way: in a badge 100 wide the radius is 50, and the stroke reaches 25 to
    // either side of the centre.
    const Vec2 slash{radius * 0.5f, -radius * 0.5f};
    if (m_face == Face::Error) painter.Line(centre - slash, centre + slash, radius * 0.14f, kit::Pink);
}

} // namespace QovGameLogic
