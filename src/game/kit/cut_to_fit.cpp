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
    for (int letters = Utf8::Length(text) - 1; letters > 0; --letters) {
        const std::string cut = Trim(Utf8::Cut(text, letters)) + std::string(Ellipsis);
        if (fits(cut)) return cut;
    }
    return std::string(Ellipsis);
}

} // namespace QovGameLogic::kit
