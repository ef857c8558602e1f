#include "devtools/debug_panel/log_viewer.h"

#include "game/kit/kit.h"

namespace QovGameLogic {
namespace {

/// More would take long to lay out, and nobody reads further back on a phone.
constexpr std::size_t MostLines = 120;
/// A whole reply would shrink its text past reading.
constexpr int LongestLine = 240;
constexpr float LineSize = 30;

} // namespace

void LogViewer::Show() {
    const WakeBarrier barrier;
    lines->DestroyChildren();
    const std::vector<std::string> recent = Log::Recent();
    const std::size_t first = recent.size() > MostLines ? recent.size() - MostLines : 0;
    for (std::size_t line = recent.size(); line-- > first;) {
        std::string text = Utf8::Cut(recent[line], LongestLine);
        if (text.size() < recent[line].size()) text += "…";
        kit::Body(*lines, {.name = "Line", .text = text, .size = LineSize, .align = TextAlign::Left});
    }
    window->SetActive(true);
}

void LogViewer::Hide() {
    window->SetActive(false);
}

} // namespace QovGameLogic
