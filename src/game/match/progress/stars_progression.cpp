/*
 * Shows a stage's points as a filling bar with three stars. UpdateProgress records the total and
 * animates progressValue toward it, and LightStars compares that moving value with the thresholds,
 * so a star lights as the bar reaches it. Disabling the bar ends the animation early and settles
 * the stars at once.
 */
#include "game/match/progress/stars_progression.h"

#include "engine/paint/painter.h"
#include "game/kit/art/emblems.h"
#include "game/kit/art/surfaces.h"
#include "game/kit/kit.h"
#include "game/progression/champions/champion_manager.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

// Used as the duration of the fill in seconds, so a larger value makes it slower.
constexpr float fillSpeed = 0.5f;
constexpr Ease fillEaseCurve = Ease::OutCubic;
constexpr Ease starBumpCurve = Ease::OutBack;
constexpr float StarRadius = 38;
constexpr float BumpSize = 2;
constexpr float BumpSeconds = 0.32f;

Ref<StarsProgression> _instance;
const StartState instanceAtStart{_instance};

/// An unlit star, with the lit one hidden on top of it.
Node& AddMark(Node& bar, float fraction) {
    const auto star = [](bool earned) {
        return [earned](Painter& painter, Vec2 size) { kit::art::Star(painter, size / 2.0f, StarRadius, earned); };
    };
    Placement place = Place::Centre(0, -3, 2 * StarRadius, 2 * StarRadius);
    // The last star stays clear of the counter beside the bar.
    place.anchorMin.x = place.anchorMax.x = std::min(fraction, 0.97f);
    Node& lit =
        kit::Sketch(kit::Sketch(bar, "Mark", place, star(false)).node(), "Star", Place::Fill(), star(true)).node();
    lit.SetActive(false);
    return lit;
}

void StarBump(Node& star) {
    star.SetActive(true);
    // Starts at double size and shrinks to 1. OutBack overshoots, so the star dips slightly below
    // its normal size before it settles.
    star.SetLocalScale(BumpSize);
    Tween::Scale(star, Vec3{1}, BumpSeconds).With(starBumpCurve);
}

} // namespace

StarsProgression& StarsProgression::Create(Node& parent) {
    Node& node = parent.AddChild("NewStarsProgressionBar", Place::Fill());
    auto& bar = node.Add<StarsProgression>();
    // The marks are placed once, here, so the stage must be chosen before the bar is created.
    // Without one they stand at a third, two thirds and the end.
    const auto& stage = ChampionManager::ChampionTrick;
    bar.starList = {AddMark(node, stage ? stage->oneStarPercentage : 1 / 3.0f),
                    AddMark(node, stage ? stage->twoStarPercentage : 2 / 3.0f),
                    AddMark(node, stage ? stage->threeStarPercentage : 1)};
    bar.pointsText = kit::Number(node, {.name = "Points",
                                        .place = Place::Left(20, 120, 44),
                                        .text = "0",
                                        .size = 36,
                                        .align = TextAlign::Left,
                                        .outlined = true});
    _instance = bar;
    return bar;
}

StarsProgression* StarsProgression::instance() {
    return _instance;
}

void StarsProgression::SetProgressBar(int maxValue) {
    // Sets the scale of the bar and the label only; the points already filled and the lit stars
    // stay.
    maxProgressValue = static_cast<float>(maxValue);
    pointsText->SetText("0");
}

void StarsProgression::UpdateProgress(int points) {
    // Kept apart from the animated value so that OnDisable knows where the fill was heading.
    currentPoints = points;
    pointsText->SetText(LocalizedDigits(points));
    // Two fills at once would both write progressValue. The new one starts from the value on show.
    m_fill.Cancel();
    m_fill = Tween::Value(this, progressValue, static_cast<float>(points), fillSpeed, [this](float value) {
                 progressValue = value;
             }).With(fillEaseCurve);
}

void StarsProgression::Update() {
    LightStars();
}

void StarsProgression::OnDisable() {
    m_fill.Cancel();
    // If the bar is hidden at 40 on its way to 100, it jumps to 100 here and the stars passed in
    // between still light.
    progressValue = static_cast<float>(currentPoints);
    LightStars();
}

void StarsProgression::LightStars() {
    const auto light = [this](bool& lit, int index, float threshold) {
        // The flag makes each star light and bump once, though this runs every frame. One call can
        // light several stars when the value leaps past more than one threshold.
        if (lit || progressValue < threshold) return;
        lit = true;
        StarBump(*starList[index]);
    };
    const auto& stage = ChampionManager::ChampionTrick;
    if (!stage) return light(threeStars, 2, maxProgressValue);
    // The thresholds are in points, while the marks on the bar were placed by the stage's
    // percentages; the two must agree for a star to light where the fill meets it.
    light(oneStar, 0, static_cast<float>(stage->oneStarPoints));
    light(twoStars, 1, static_cast<float>(stage->twoStarPoints));
    light(threeStars, 2, static_cast<float>(stage->threeStarPoints));
}

void StarsProgression::Paint(Painter& painter, Vec2 size) {
    kit::art::Bar(painter, Area::Of(size), Fraction(), kit::Tone::Primary);
}

} // namespace QovGameLogic
