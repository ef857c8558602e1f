#pragma once

#include "game/prelude.h"

#include "game/kit/kit.h"
#include "protocol/leaderboard.h"

// The rows in which the competitions show other players. What they show comes from those players and is not trusted.
namespace QovGameLogic {

/// From one row of a table to the next.
inline constexpr float TableRowPitch = 140;
/// What each gap between the rows of a board that runs past its screen widens by at most, for the rows that it shows
/// whole to stand down to its foot: farther apart, its rows no longer read as one table.
inline constexpr float WidestBoardGap = 24;

struct TableRowParts {
    Node& root;
    Shape& plate;
    Text& position;
    /// Inactive. It takes the place of the position.
    Image& crown;
    Image& avatar;
    Text& name;
    Text& level;
    Text& score;
};

/// A place, a face, a name and a score.
TableRowParts BuildTableRow(Node& list);
/// Where a table of fewer rows than its room holds stands in the room.
enum class TableStands {
    AtTheTop,
    /// Where what follows the room stands at its foot, so that a short table leaves no empty band between the two.
    InTheMiddle,
};

struct TableDesc {
    /// The panel keeps this much below its rows, for what hangs over its foot, so that no row passes under it.
    float footRoom = 0;
    TableStands stands = TableStands::AtTheTop;
    /// Where the room holds more than the rows, the most that each gap between them widens by.
    float widestGap = 0;
    /// Where a taller screen than the drawn shape gives the room more than the rows, the tallest that a row grows to
    /// before the gaps widen, its picture and words standing in its middle.
    float largestRow = 0;
    /// Where the rows run past the room, the panel ends under the last row that it shows whole.
    bool wholeRows = false;
};

/// A panel that scrolls such rows, in a room of that place named NAME "Room", in which it runs only as far as its rows.
kit::ScrollParts BuildTable(Node& parent, std::string name, const Placement& place, const TableDesc& desc = {});
void Highlight(Shape& plate, Image& avatar);

struct ActionRowParts {
    Node& root;
    Image& avatar;
    Text& name;
    Text& note;
    kit::StyledButton& button;
};

/// A face, a name over a note, and a button.
ActionRowParts BuildActionRow(Node& list, std::string name, std::string buttonName);

/// Writes a player's name into a row's name, cut with an ellipsis where it would shrink past reading at the width
/// that the row's layout gives it (`NameCutToWidth`).
void ShowName(Text& name, std::string_view text);
/// Draws the face of the look at once, and replaces it when the address yields a picture.
void ShowFace(Image& avatar, const std::string& address, const std::string& look);
/// "Level 7"; empty when the profile has no level.
[[nodiscard]] std::string LevelLabel(const protocol::PublicProfile& profile);

} // namespace QovGameLogic
