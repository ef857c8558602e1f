#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"
#include "game/match/match_types.h"

namespace QovGameLogic {

class BallBehaviour;

/// The ring that closes on the falling ball to tell the moment of a tap, and the answer to that tap. It is painted
/// flat, over the pitch, so that no limb hides it.
class BallFeedback : public Graphic {
public:
    /// In place of a score: the grade's word without a number, and no word at all.
    static constexpr int NoScore = -1;
    static constexpr int NoPopUp = -2;
    /// The ring's radius as it appears, in ball radii.
    static constexpr float OpenRing = 3;

    /// While false the ring is transparent.
    static inline bool visible = true;
    static inline const StartState visibleAtStart{visible};

    void HitFeedbackEffect(BallHitRange grade, int score);
    void HideFeedback();
    /// Takes the bursts of the grades away at once, for a screen that comes over the match.
    void ClearGrades();
    void DisableScoreFeedback(bool disable) { m_disableScoreFeedback = disable; }
    void ChangeFeedbackColor(Color ringColor) { m_ringColor = ringColor; }
    /// The lessons' own glow around the ball.
    void EnableTutorialHit(bool active) { m_tutorialHit = active; }
    void ChangeTutorialHitColor(Color hitColor) { m_tutorialColor = hitColor; }
    [[nodiscard]] float RingOpacity() const { return m_ringColor.a; }
    /// The closing ring's radius, in ball radii; its ink reaches `RingInk` points further.
    [[nodiscard]] float RingRadii() const { return m_ringScale; }
    /// The closing ring's radius in ball radii with that many seconds left before the ball arrives: 0 before it opens.
    [[nodiscard]] float RingRadiiAt(float timeLeft) const;
    static constexpr float RingInk = 12;

    void LateUpdate() override;
    void Paint(Painter& painter, Vec2 size) override;

    Ref<BallBehaviour> ballBehaviour;
    /// Where the grade's word pops up.
    Ref<Node> tapTextFeedbackParent;
    /// The seconds left at which the ring starts to close, and at which it meets the hit area.
    float startFeedBackTime = 0.62f;
    float circleFeedbackOffset = 0.04f;
    bool m_disableScoreFeedback = false;

private:
    [[nodiscard]] bool IsAiming() const;

    Color m_ringColor = Color::Clear();
    Color m_hitAreaColor = Color::Clear();
    Color m_tutorialColor = Color::Clear();
    /// In ball radii.
    float m_ringScale = 1;
    bool m_tutorialHit = false;
};

} // namespace QovGameLogic
