/*
 * Samples the node's position each frame, drops samples older than `time`, and paints the rest as
 * a line thinning toward its tail.
 */
#include "game/match/input/light_trail.h"

#include "engine/paint/painter.h"
#include "game/kit/theme.h"

namespace QovGameLogic {

void LightTrail::LateUpdate() {
    if (Time::Delta() <= 0) return;
    // This newest sample has no age yet, so the loop below stops at it rather than emptying the
    // queue.
    m_samples.push_back({Vec2{node().Position()}, Time::Now()});
    while (Time::Now() - m_samples.front().at > time) m_samples.pop_front();
}

std::vector<Vec2> LightTrail::Streak() const {
    std::vector<Vec2> streak;
    for (const Sample& sample : m_samples) streak.push_back(sample.position);
    return streak;
}

void LightTrail::Paint(Painter& painter, Vec2 size) {
    const Vec2 head = size / 2.0f;
    const auto place = [&](const Sample& sample) {
        // Offsets are taken from the node's present place, with y flipped for the painter.
        return head + (sample.position - Vec2{node().Position()}) * Vec2{1, -1};
    };
    for (size_t i = 1; i < m_samples.size(); ++i) {
        if (m_samples[i - 1].position == m_samples[i].position) continue;
        const float freshness = 1 - static_cast<float>(Time::Now() - m_samples[i].at) / time;
        painter.Line(place(m_samples[i - 1]), place(m_samples[i]), width * Clamp01(freshness), color);
    }
    painter.Glow(head, width * 1.8f, color.WithAlpha(0.7f));
    painter.Circle(head, width * 0.7f, {.fill = kit::White, .border = 5, .borderColor = kit::Ink});
}

} // namespace QovGameLogic
