#include "game/match/ball/grade_effect.h"

#include "engine/paint/painter.h"
#include "engine/ui/text.h"
#include "game/kit/art/emblems.h"
#include "game/kit/kit.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/screen_spot.h"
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

void PaintSpikes(Painter& painter, Vec2 centre, float from, float length, Color color) {
    for (float angle = 22; angle < 360; angle += 45) {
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

void GradeEffect::Paint(Painter& painter, Vec2) {
    const auto [centre, ball] = ScreenSpot::Of(m_position, BallBehaviour::Radius);
    const float spread = Eased(Ease::OutCubic, m_age / BurstSeconds);
    const float left = 1 - Eased(Ease::InQuad, m_age / BurstSeconds);
    const Color tint = kit::ColorOf(MarkOf(m_grade)).WithAlpha(left);
    const float radius = ball * Lerp(1.45f, m_grade == BallHitRange::Perfect ? 2.8f : 2.2f, spread);

    painter.Ring(centre, radius, 10 + 20 * left, kit::Ink.WithAlpha(0.45f * left));
    painter.Ring(centre, radius, 2 + 18 * left, tint);
    if (!IsSuccess(m_grade)) return painter.Icon("close", centre, ball * 2.4f, tint, 6, kit::Ink.WithAlpha(left));
    if (m_grade == BallHitRange::Good) return;
    PaintSpikes(painter, centre, radius + 24, 48 * left, kit::White.WithAlpha(left));
    if (m_grade != BallHitRange::Perfect) return;
    painter.Glow(centre, radius * 1.3f, tint.WithAlpha(0.5f * (1 - spread)));
    for (const float angle : {-50.0f, 35.0f, 110.0f, 215.0f}) {
        kit::art::Spark(painter, Painter::Polar(centre, radius * 1.55f, angle), 28 * left);
    }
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
