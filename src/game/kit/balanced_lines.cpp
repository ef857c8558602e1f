#include "game/kit/balanced_lines.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/kit/cut_to_fit.h"

namespace QovGameLogic::kit {
namespace {

/// The name broken at the space that leaves the longer of its two lines the shortest in that style; both empty for a
/// name with no space between two words.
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

} // namespace

NameLines OnOneOrTwoLines(std::string_view name, const TextStyle& style, float room, float oneLine, float twoLines) {
    std::string whole = CutToFit(name, style, room, oneLine);
    if (whole == name) return {std::move(whole)};
    TextStyle smallest = style;
    smallest.size = twoLines;
    const auto [first, rest] = BalancedLines(name, smallest);
    if (first.empty()) return {std::move(whole)};
    return {CutToFit(first, smallest, room, twoLines) + "\n" + CutToFit(rest, smallest, room, twoLines), true};
}

} // namespace QovGameLogic::kit
