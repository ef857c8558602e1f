#include "game/match/ball/grade_effect.h"

#include <array>

#include "engine/paint/painter.h"
#include "engine/ui/text.h"
#include "game/kit/art/emblems.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
#include "game/match/hud/ui_controller.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

constexpr float BurstSeconds = 0.42f;

// The pop-up, in seconds and points.
constexpr float PopSeconds = 0.14f;
constexpr float HoldSeconds = 0.3f;
constexpr float FadeSeconds = 0.25f;
constexpr float Rise = 60;

/// Letters that keep their size as they fade. Their dark outline and shadow fade sooner than the letters, which would
/// otherwise show them through.
struct Fading {
    explicit Fading(Text& text) : text(&text), style(text.style) {}

    void Show(float share) const {
        if (!text) return;
        const float edge = share * share * share;
        text->style.color = style.color.WithAlpha(style.color.a * share);
        text->style.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * edge);
        text->style.shadowColor = style.shadowColor.WithAlpha(style.shadowColor.a * edge);
    }

    Ref<Text> text;
    TextStyle style;
};

// The burst's spikes, in degrees clockwise from the top and in points out from its ring, and its sparks, out from the
// middle as a share of the ring's radius and in points.
constexpr float FirstSpike = 22, SpikeStep = 45, SpikesFrom = 24, SpikeLength = 48;
constexpr std::array SparkAngles{-50.0f, 35.0f, 110.0f, 215.0f};
constexpr float SparksOut = 1.55f, SparkSize = 28;

void PaintSpikes(Painter& painter, Vec2 centre, float from, float length, Color color) {
    for (float angle = FirstSpike; angle < 360; angle += SpikeStep) {
        painter.Polygon({Painter::Polar(centre, from, angle - 3.5f), Painter::Polar(centre, from + length, angle),
                         Painter::Polar(centre, from, angle + 3.5f)},
                        {.fill = color});
    }
}

} // namespace

kit::Mark MarkOf(BallHitRange grade) {
    switch (grade) {
        case BallHitRange::Perfect: return kit::Mark::Perfect;
        case BallHitRange::Excelent: return kit::Mark::Excellent;
        case BallHitRange::Good: return kit::Mark::Good;
        default: return kit::Mark::Miss;
    }
}

void GradeEffect::Create(Node& parent, BallHitRange grade, Vec3 position) {
    auto& effect = parent.AddChild("GradeEffect", Place::Fill()).Add<GradeEffect>();
    effect.m_grade = grade;
    effect.m_position = position;
}

void GradeEffect::Update() {
    m_age += Time::Delta();
    // It stays round the ball while it fades: left where the tap came, it would hang in the air above the limb, or
    // round a knee that the ball has already left.
    if (const BallBehaviour* ball = BallBehaviour::instance()) m_position = ball->Position();
    if (m_age >= BurstSeconds) node().Destroy();
}

namespace {

/// How a burst stands at its age: how far its ring has spread, as a share, the share of it that is left to fade, the
/// ball's radius and the ring's at its full size, in points, and the share of its full reach past the ball that it
/// keeps.
struct Phase {
    float spread = 0, left = 0, ball = 0, open = 0, fit = 1;

    /// In points from the middle: where what stands `distance` out at the burst's full size stands as it is fitted.
    [[nodiscard]] float Out(float distance) const { return ball + fit * (distance - ball); }
    [[nodiscard]] float Size(float points) const { return fit * points; }
    [[nodiscard]] float Radius() const { return Out(open); }
    [[nodiscard]] float RingInk() const { return Size(10 + 20 * left); }
};

Phase PhaseAt(BallHitRange grade, float ball, float age, float fit) {
    const float spread = Eased(Ease::OutCubic, age / BurstSeconds);
    const float left = 1 - Eased(Ease::InQuad, age / BurstSeconds);
    return {spread, left, ball, ball * Lerp(1.45f, grade == BallHitRange::Perfect ? 2.8f : 2.2f, spread), fit};
}

/// What a burst paints furthest out round the origin: its ring's ink all round, and the tips of its spikes and sparks
/// for the grades that paint them.
std::vector<Vec2> OutlineAt(BallHitRange grade, float ball, float age, float fit) {
    const Phase phase = PhaseAt(grade, ball, age, fit);
    std::vector<Vec2> points;
    constexpr int RingPoints = 24;
    for (int point = 0; point < RingPoints; ++point)
        points.push_back(Painter::Polar({0, 0}, phase.Radius() + phase.RingInk() / 2, 360.0f * point / RingPoints));
    if (!IsSuccess(grade) || grade == BallHitRange::Good) return points;
    const float tips = phase.Radius() + phase.Size(SpikesFrom + SpikeLength * phase.left);
    for (float angle = FirstSpike; angle < 360; angle += SpikeStep)
        points.push_back(Painter::Polar({0, 0}, tips, angle));
    if (grade != BallHitRange::Perfect) return points;
    for (const float angle : SparkAngles) {
        const Vec2 spark = Painter::Polar({0, 0}, phase.Out(phase.open * SparksOut), angle);
        for (float tip = 0; tip < 360; tip += 90)
            points.push_back(Painter::Polar(spark, phase.Size(SparkSize * phase.left), tip));
    }
    return points;
}

/// In points from the screen's top: the foot of the score or of its combo tag below it, whichever is lower, or nothing
/// without a HUD in sight.
std::optional<float> HudFoot() {
    const std::optional<float> foot = UIController::ScoreFoot();
    if (!foot) return std::nullopt;
    return ScreenShape::Height() - *foot;
}

// Points between the burst's highest point and the foot of the score's combo tag. The camera keeps a mini-game's
// bursts further off than this, so they keep their full size.
constexpr float BurstRoom = 6;

/// The most points that a burst of that grade, at that share of its reach past the ball, ever paints above the
/// middle of a ball `ball` points in radius.
float HighestAt(BallHitRange grade, float ball, float fit) {
    constexpr int Steps = 32;
    float highest = 0;
    for (int step = 0; step <= Steps; ++step)
        for (const Vec2 point : OutlineAt(grade, ball, BurstSeconds * step / Steps, fit))
            highest = std::max(highest, -point.y);
    return highest;
}

/// The share of its full reach past the ball that a burst round a ball `ball` points in radius at `centre` keeps, with
/// the HUD's foot at `foot`: where the camera holds the ball near the score, as on the head in a stall, the burst is
/// drawn smaller, for the score's combo tag would hide behind its spikes.
float FitUnderTheHud(BallHitRange grade, Vec2 centre, float ball, std::optional<float> foot) {
    if (!foot || ball <= 0) return 1;
    const float room = centre.y - *foot - BurstRoom;
    if (HighestAt(grade, ball, 1) <= room) return 1;
    // It reaches higher the more of its reach it keeps: halving the range settles the share to a thousandth.
    float low = 0, high = 1;
    for (int round = 0; round < 10; ++round) {
        const float middle = (low + high) / 2;
        (HighestAt(grade, ball, middle) <= room ? low : high) = middle;
    }
    return low;
}

} // namespace

float GradeEffect::Fit(Vec2 centre, float ball) const {
    const std::optional<float> foot = HudFoot();
    if (centre != m_fit.centre || ball != m_fit.ball || foot != m_fit.foot)
        m_fit = {centre, ball, foot, FitUnderTheHud(m_grade, centre, ball, foot)};
    return m_fit.share;
}

std::vector<Vec2> GradeEffect::Outline() const {
    const auto [centre, ball] = ScreenSpot::Of(m_position, BallBehaviour::Radius);
    std::vector<Vec2> points = OutlineAt(m_grade, ball, m_age, Fit(centre, ball));
    for (Vec2& point : points) point += centre;
    return points;
}

float GradeEffect::HighestReach(BallHitRange grade, float ball, float share) {
    return HighestAt(grade, ball, share);
}

float GradeEffect::KeptShare() const {
    const auto [centre, ball] = ScreenSpot::Of(m_position, BallBehaviour::Radius);
    return Fit(centre, ball);
}

void GradeEffect::Paint(Painter& painter, Vec2) {
    const auto [centre, ball] = ScreenSpot::Of(m_position, BallBehaviour::Radius);
    const Phase phase = PhaseAt(m_grade, ball, m_age, Fit(centre, ball));
    const Color tint = kit::ColorOf(MarkOf(m_grade)).WithAlpha(phase.left);

    painter.Ring(centre, phase.Radius(), phase.RingInk(), kit::Ink.WithAlpha(0.45f * phase.left));
    painter.Ring(centre, phase.Radius(), phase.Size(2 + 18 * phase.left), tint);
    if (!IsSuccess(m_grade)) return painter.Icon("close", centre, ball * 2.4f, tint, 6, kit::Ink.WithAlpha(phase.left));
    if (m_grade == BallHitRange::Good) return;
    PaintSpikes(painter, centre, phase.Radius() + phase.Size(SpikesFrom), phase.Size(SpikeLength * phase.left),
                kit::White.WithAlpha(phase.left));
    if (m_grade != BallHitRange::Perfect) return;
    painter.Glow(centre, phase.Out(phase.open * 1.3f), tint.WithAlpha(0.5f * (1 - phase.spread)));
    for (const float angle : SparkAngles)
        kit::art::Spark(painter, Painter::Polar(centre, phase.Out(phase.open * SparksOut), angle),
                        phase.Size(SparkSize * phase.left));
}

void ShowGradePopUp(Node& parent, BallHitRange grade, const std::string& points) {
    parent.DestroyChildren();
    Node& popUp = parent.AddChild("GradePopUp", Place::Fill());
    const std::string word = Localized(IsSuccess(grade) ? "Grade" + EnumName(grade) : "GradeMiss");
    Text& score = kit::Number(
        popUp, {.name = "Points", .place = Place::Top(100, 400, 84), .text = points, .size = 76, .outlined = true});
    Text& title = kit::Title(popUp, {.name = "Grade",
                                     .place = Place::Top(0, 410, 110),
                                     .text = word,
                                     .size = 92,
                                     .color = kit::ColorOf(MarkOf(grade))});

    // On the real clock: a slowed match (a pass, a lesson's tap) would otherwise hold it half gone.
    constexpr float Stay = PopSeconds + HoldSeconds;
    popUp.SetLocalScale(0.5f);
    Tween::Scale(popUp, Vec3{1}, PopSeconds).With(Ease::OutBack).Unscaled();
    Tween::MoveAnchored(popUp, {0, Rise}, FadeSeconds).With(Ease::OutCubic).Delay(Stay).Unscaled();
    Tween::Value(&popUp, 1, 0, FadeSeconds,
                 [letters = std::array{Fading(score), Fading(title)}](float share) {
                     for (const Fading& fading : letters) fading.Show(share);
                 })
        .Delay(Stay)
        .Unscaled()
        .OnComplete(&popUp, [&popUp] { popUp.Destroy(); });
}

} // namespace QovGameLogic
