#pragma once

#include "game/prelude.h"

#include "engine/ui/graphic.h"
#include "game/kit/theme.h"
#include "game/match/match_types.h"

namespace QovGameLogic {

[[nodiscard]] kit::Mark MarkOf(BallHitRange grade);

/// The burst round the ball as a movement is judged: the better the grade, the more of it. It removes itself.
class GradeEffect : public Graphic {
public:
    /// `parent` covers the screen.
    static void Create(Node& parent, BallHitRange grade, Vec3 position);

    void Update() override;
    void Paint(Painter& painter, Vec2 size) override;
    /// Where, in the world, it is drawn round.
    [[nodiscard]] Vec3 Centre() const { return m_position; }
    /// On the screen, in points from the top left: the points that it paints furthest out now, its spikes' and sparks'
    /// tips and its ring's ink all round.
    [[nodiscard]] std::vector<Vec2> Outline() const;
    /// The most points that a burst of that grade ever paints above the middle of a ball `ball` points in radius, at
    /// that share of its full reach past the ball.
    [[nodiscard]] static float HighestReach(BallHitRange grade, float ball, float share = 1);
    /// The share of its full reach past the ball that it keeps as it is drawn now: less than all where the ball stands
    /// too near the score for the whole of it to keep under the combo tag.
    [[nodiscard]] float KeptShare() const;

private:
    /// The share of its full reach past the ball that it keeps round a ball `ball` points in radius at `centre`.
    [[nodiscard]] float Fit(Vec2 centre, float ball) const;

    /// The share last worked out, and for what: the burst is painted and measured round the same ball in a frame, and
    /// the ball stands still on the head through a stall: it is worked out again when the ball or the HUD moves.
    struct FitFor {
        Vec2 centre{0};
        float ball = 0;
        std::optional<float> foot;
        float share = 1;
    };

    BallHitRange m_grade = BallHitRange::Good;
    Vec3 m_position{0};
    float m_age = 0;
    mutable FitFor m_fit;
};

/// Pops the grade's word up, with `points` beneath it, in place of the last one.
void ShowGradePopUp(Node& parent, BallHitRange grade, const std::string& points);

} // namespace QovGameLogic
