#include "engine/paint/canvas_pass.h"

#include <deque>

#include "engine/core/screen_shape.h"
#include "engine/paint/painter.h"
#include "engine/paint/painting_pass.h"
#include "engine/ui/canvas.h"

namespace nd {
namespace {

/// Lends a painter, whose memory is used again from frame to frame. Drawing one canvas can render a snapshot that
/// draws another, so several may be out at once.
class BorrowedPainter {
public:
    BorrowedPainter() : m_index(s_lent++) {
        if (m_index == s_painters.size()) s_painters.emplace_back();
    }
    BorrowedPainter(const BorrowedPainter&) = delete;
    ~BorrowedPainter() { --s_lent; }

    Painter& Get() const { return s_painters[m_index]; }

private:
    // Outlives every run: painters are lent for one pass and kept for the next.
    static inline std::deque<Painter> s_painters;
    // Outlives every run: back at 0 at the end of every pass.
    static inline std::size_t s_lent = 0;
    std::size_t m_index;
};

float PixelsPerPoint(const Mat4& toClip, Vec2 targetPixels) {
    const float distance = std::max(std::abs(toClip[3].w), 1e-3f);
    return glm::length(Vec2{toClip[1]} * targetPixels) / (2 * distance);
}

} // namespace

void DrawCanvas(Canvas& canvas, const Mat4& canvasToClip, Vec2 targetPixels) {
    const bool inWorld = canvas.mode == Canvas::Mode::World;
    Mat4 upright{1};
    upright[1].y = -1;
    upright[3].y = inWorld ? canvas.node().Size().y : ScreenShape::Height();

    const BorrowedPainter borrowed;
    Painter& painter = borrowed.Get();
    painter.Reset(PixelsPerPoint(canvasToClip, targetPixels));
    if (!inWorld) painter.Clip({0, 0, ScreenShape::Width(), ScreenShape::Height()});
    PaintCanvas(canvas, painter);
    DrawPainting(painter.List(), canvasToClip * upright);
}

} // namespace nd
