#include "game/kit/balanced_lines.h"

#include <algorithm>
#include <limits>

namespace QovGameLogic::kit {

std::pair<std::string, std::string> BalancedLines(std::string_view name, const TextStyle& style) {
    std::pair<std::string, std::string> best;
    float longest = std::numeric_limits<float>::max();
    for (std::size_t space = name.find(' '); space != std::string_view::npos; space = name.find(' ', space + 1)) {
        const std::string first = Trim(name.substr(0, space)), rest = Trim(name.substr(space + 1));
        if (first.empty() || rest.empty()) continue;
        const float wider = std::max(MeasureText(first, style).x, MeasureText(rest, style).x);
        if (wider < longest) best = {first, rest}, longest = wider;
    }
    return best;
}

} // namespace QovGameLogic::kit
