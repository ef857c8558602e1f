#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"

namespace QovGameLogic {

/// A round badge whose rim fills as a run stays flawless.
class ComboBadge : public Graphic {
public:
    enum class Kind { AllPerfect, NoMiss };
    enum class Face { Off, On, Error, Perfect };

    static ComboBadge& Create(Node& parent, const Placement& placement, Kind kind);

    void UpdateBadge(int combo, int totalTrickCount);
    void HandlePerfectCombo();
    void HandleDisableCombo();
    void HandleDoingCombo() { m_face = Face::On; }
    void HandleErrorCombo();
    /// Names what was earned, to the left of the badge.
    void ShowBadgeLabel() { m_finalLabel->SetActive(true); }
    [[nodiscard]] Face ShownFace() const { return m_face; }

    void Paint(Painter& painter, Vec2 size) override;

    /// The badge has been earned.
    bool activeState = false;

private:
    Kind m_kind = Kind::AllPerfect;
    Face m_face = Face::Off;
    float m_progress = 0;
    Ref<Node> m_finalLabel;
};

} // namespace QovGameLogic
