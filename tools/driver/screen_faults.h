#pragma once

#include "game/prelude.h"

#include "engine/ui/text.h"

/// What a player would see as wrong with the frame as it stands.
namespace QovGameLogic::driving::ScreenFaults {

/// One line for each fault: a text or a button cut by the screen's safe edges, a text that does not fit its box or
/// had to shrink past reading, a text wider than the panel it stands in or the column or the place in a row that a
/// layout gives it, a count of four digits or more without the language's thousands marks, more than one window open
/// at once or the achievement toast or a flight to the status bar over one, a text that a pointing hand or a badge
/// hides, a bar of progress without its count, a list at rest on a row that its edge cuts (`ListFaults`), a card whose
/// nameplate stands empty, a shade, a scrim or a bar's strip as wide as the screen that stops at a safe edge, the
/// match's own (`MatchFaults`), and a figure cut by the screen's edge behind the results (`FigureFaults`).
[[nodiscard]] std::vector<std::string> Find();

/// The names of the windows on show, when there is more than one, or when the achievement toast stands over one, or
/// what flies to the status bar and the windows that take turns that it flies over.
[[nodiscard]] std::vector<std::string> WindowsAtOnce();

/// What the coach's strip or its figure hides, one line each: a window's title, a title or a name on a card, a row or
/// a tile of a list (but for a card on its way out of sight of a list that the player can scroll meanwhile), or the
/// button that the lesson points at now or will point at next.
[[nodiscard]] std::vector<std::string> UnderTheCoach();

/// A count of four digits or more in a text, written without thousands marks.
[[nodiscard]] bool HasBareCount(std::string_view text);

/// A multiplier written with the letter x, as "X10", "X 300" or "6X NOD", where the look writes "×10".
[[nodiscard]] bool HasLetterMultiplier(std::string_view text);

/// A price in dollars whose cents follow another mark than the language's decimal one, as "$0.99" in a language that
/// writes "US$ 0,99".
[[nodiscard]] bool HasForeignPrice(std::string_view text, std::string_view decimalMark);

} // namespace QovGameLogic::driving::ScreenFaults
