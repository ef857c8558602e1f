/*
 * Gathers frame times until a stretch is full, then judges its median and starts over, whatever
 * the verdict.
 */
#include "engine/render/quality_watch.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace nd {

std::optional<BrowserQuality::Choice> QualityWatch::Take(float seconds, int level) {
    if (seconds <= 0 || seconds > LongestCounted) return std::nullopt;
    // A stretch is judged at one level.
    if (std::exchange(m_level, level) != level) {
        m_frames.clear();
        m_seconds = 0;
    }
    m_frames.push_back(seconds);
    m_seconds += seconds;
    if (m_seconds < StretchSeconds) return std::nullopt;

    const auto middle = m_frames.begin() + static_cast<std::ptrdiff_t>(m_frames.size() / 2);
    // Only the middle element needs its sorted place. The shuffled list is cleared right after.
    std::nth_element(m_frames.begin(), middle, m_frames.end());
    const float typical = *middle;
    m_frames.clear();
    m_seconds = 0;
    // At 30 frames a second the median is 33 ms against a limit of 22 ms, so level 3 yields 2.
    // Level 0 has nothing below it.
    if (typical <= SlowestFrame || level <= 0) return std::nullopt;
    return BrowserQuality::Choice{
        level - 1, Format("frames took {0:F1} ms at the level {1}, slower than 45 a second", typical * 1000, level)};
}

} // namespace nd
