#include "game/competitions/widgets/action_row_layout.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace QovGameLogic {
namespace {

constexpr float Edge = 26, NameSize = 42, NoteSize = 28;
constexpr float ButtonWidth = 320, ButtonHeight = 104, ButtonRight = 30;
// From this height on, the button stands below the name, which then has the row's width beside the face.
constexpr float StackedHeight = 250;
// Past this many times their size in a row, the name and note would read as a title, not as a row of a list.
constexpr float LargestWords = 1.35f;
// A face larger than this would crowd the name out of a phone's row; a taller row keeps it in the middle of its height.
constexpr float LargestFace = 380;

void SetPlace(Node& node, const Placement& placement) {
    if (node.GetPlacement() != placement) node.SetPlacement(placement);
}

} // namespace

void ActionRowLayout::Arrange() {
    if (!avatar || !name || !note || !button) return;
    const float height = node().Size().y;
    if (height < StackedHeight)
        PlaceInARow(height);
    else
        PlaceStacked(height);
}

void ActionRowLayout::PlaceInARow(float height) const {
    const float face = height - 2 * 22;
    const float words = Edge + face + 24, grown = height - Height;
    SetPlace(*avatar, Place::Left(Edge, face, face));
    SetPlace(*name, Place::Fill(words, 28 + grown / 2, 370, 72 + grown / 2));
    SetPlace(*note, Place::Fill(words, 90 + grown / 2, 370, 30 + grown / 2));
    SetPlace(*button, Place::Right(ButtonRight, ButtonWidth, ButtonHeight));
    SetSizes(1);
}

void ActionRowLayout::PlaceStacked(float height) const {
    const float face = std::min(height - 2 * Edge, LargestFace);
    const float words = Edge + face + 36;
    const float scale = std::min(height / StackedHeight, LargestWords);
    const float nameHeight = 60 * scale, noteHeight = 36 * scale, gap = 16 * scale;
    // A row as wide as a tablet's keeps its button beside the words, with as much room for them as a phone's row.
    const float room = node().Size().x - words - ButtonRight;
    const bool beside = room >= 2 * ButtonWidth + 40;
    const float width = beside ? room - ButtonWidth - 40 : room;
    // The name, the note and the button below them stand as one block in the middle of the row's height.
    const float block = nameHeight + noteHeight + (beside ? 0 : gap + ButtonHeight);
    const float top = std::max((height - block) / 2, Edge);
    SetPlace(*avatar, Place::Left(Edge, face, face));
    SetPlace(*name, Place::TopLeft(words, top, width, nameHeight));
    SetPlace(*note, Place::TopLeft(words, top + nameHeight, width, noteHeight));
    SetPlace(*button, beside ? Place::Right(ButtonRight, ButtonWidth, ButtonHeight)
                             : Place::TopLeft(words, top + nameHeight + noteHeight + gap, ButtonWidth, ButtonHeight));
    SetSizes(scale);
}

void ActionRowLayout::SetSizes(float scale) const {
    for (const auto& [part, size] : {std::pair{name.Get(), NameSize}, {note.Get(), NoteSize}}) {
        Text* const words = part ? part->Get<Text>() : nullptr;
        if (words && words->style.size != size * scale) words->style.size = size * scale;
    }
}

} // namespace QovGameLogic
