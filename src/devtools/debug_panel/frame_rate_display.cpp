/*
 * Counts frames and writes their rate to a label once at least half a second of real time has
 * passed.
 */
#include "devtools/debug_panel/frame_rate_display.h"

#include <cmath>

#include "engine/ui/text.h"

namespace QovGameLogic {

void FrameRateDisplay::Update() {
    ++m_frames;
    const double elapsed = Time::RealNow() - m_since;
    if (elapsed < Period) return;
    // Divides by the time that really passed, not by Period: 31 frames in 0.52 s show as 60 FPS.
    label->SetText(Format("{0} FPS", static_cast<int>(std::lround(m_frames / elapsed))));
    m_frames = 0;
    m_since = Time::RealNow();
}

} // namespace QovGameLogic
