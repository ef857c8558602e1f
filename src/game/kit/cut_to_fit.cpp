#include "game/kit/cut_to_fit.h"

namespace QovGameLogic::kit {
namespace {

constexpr std::string_view Ellipsis = "\u2026";

} // namespace

std::string CutToFit(std::string_view text, const TextStyle& style, float width, float smallest) {
    TextStyle least = style;
    least.size = std::min(style.size, smallest);
    least.wrap = false;
    const auto fits = [&](std::string_view shown) { return MeasureText(shown, least).x <= width; };
    if (width <= 0 || fits(text)) return std::string(text);
    const auto cutAt = [&](int letters) { return Trim(Utf8::Cut(text, letters)) + std::string(Ellipsis); };
    // Halving the count of letters kept, since a name from another player may run to thousands of them.
    int kept = 0;
    for (int tooMany = Utf8::Length(text); tooMany - kept > 1;) {
        const int tried = (kept + tooMany) / 2;
        (fits(cutAt(tried)) ? kept : tooMany) = tried;
    }
    return kept > 0 ? cutAt(kept) : std::string(Ellipsis);
}

} // namespace QovGameLogic::kit
