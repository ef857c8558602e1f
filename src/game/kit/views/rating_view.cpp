/*
 * Draws a centred row of stars, working out each one's growth at paint time from the moment of the
 * award.
 */
#include "game/kit/views/rating_view.h"

#include "game/kit/art/emblems.h"

namespace QovGameLogic::kit {
namespace {

constexpr float SpringSeconds = 0.32f, SecondsApart = 0.25f;

} // namespace

void RatingView::SetEarned(int earned) {
    m_earned = std::clamp(earned, 0, count);
    m_awardedAt.reset();
}

void RatingView::Award(int earned) {
    // Comes first, as it clears the time set next.
    SetEarned(earned);
    m_awardedAt = Time::RealNow();
}

void RatingView::Paint(Painter& painter, Vec2 size) {
    const float pitch = std::min(size.x / static_cast<float>(std::max(count, 1)), size.y * (arched ? 0.86f : 1.05f));
    for (int star = 0; star < count; ++star) {
        // Steps from the middle: -1, 0 and 1 for three stars.
        const float aside = static_cast<float>(star) - static_cast<float>(count - 1) / 2;
        const float bend = arched ? std::abs(aside) : 0;
        const Vec2 centre = size / 2.0f + Vec2{aside, 0.04f + 0.18f * bend} * pitch;
        const float radius = pitch * (arched ? 0.51f - 0.12f * bend : 0.42f), turn = arched ? 14 * aside : 0;
        // The third star starts half a second after the award; without one, an age of 1 is past
        // the spring's 0.32 seconds.
        const float age = m_awardedAt ? static_cast<float>(Time::RealNow() - *m_awardedAt) - SecondsApart * star : 1;
        const float grown = star < m_earned ? Eased(Ease::OutBack, age / SpringSeconds) : 0;
        if (grown < 0.99f) art::Star(painter, centre, radius, false, turn);
        if (grown > 0.01f) art::Star(painter, centre, radius * grown, true, turn);
    }
}

} // namespace QovGameLogic::kit
