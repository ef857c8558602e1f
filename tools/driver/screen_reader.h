#pragma once

#include "game/prelude.h"

namespace nd {
class Control;
}

/// What a player could see and touch at this moment.
namespace QovGameLogic::driving::Screen {

/// The nodes that are drawn and not faded out, in drawing order; those of a list that hides them included.
[[nodiscard]] std::vector<Node*> ShownNodes();
/// Whether a list around it would have to scroll to bring it into view.
[[nodiscard]] bool IsScrolledAway(const Node& node);

/// A text on screen and the node that shows it.
struct ShownText {
    const Node* node = nullptr;
    std::string text;
};

/// The texts on screen, in drawing order. A line break reads as a space.
[[nodiscard]] std::vector<std::string> Texts();
/// The same, each with its node.
[[nodiscard]] std::vector<ShownText> TextsAndNodes();
/// The texts that the pictures on screen write into themselves, in drawing order, each with the picture's node.
[[nodiscard]] std::vector<ShownText> PaintedTexts();
/// Whether a text on screen contains this one, in any case.
[[nodiscard]] bool ShowsText(std::string_view text);
/// The controls that would answer a tap, those that a list must first be scrolled to included.
[[nodiscard]] std::vector<Control*> Targets();

/// Where to touch the node of that name, else that text, after scrolling to it. Nothing when it is absent or covered.
[[nodiscard]] std::optional<Vec2> Reach(std::string_view target);
[[nodiscard]] std::optional<Vec2> Reach(const Node& node);
/// The same for a drag, which may also start on a node that takes no touch of its own under a control that takes no
/// drag: such a node reads the finger itself, as the stall's balance knob does under the coach's words.
[[nodiscard]] std::optional<Vec2> ReachUnder(std::string_view target);
[[nodiscard]] std::string WhyUnreachable(std::string_view target);

} // namespace QovGameLogic::driving::Screen
