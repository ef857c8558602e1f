#pragma once

#include "game/prelude.h"

#include <string>
#include <vector>

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Lets the rows of a short list take the room that a tall screen leaves below them: the rows grow alike, up to
/// `largest` each, until the list reaches the room's foot; past that, the gaps between the list's blocks widen alike,
/// above the first and below the last too, up to `widestGap` each. The notes of the list's empty sections, which an
/// `EmptyNotesFill` lets grow, take what is spare first, as far as their tallest. The rows and gaps take nothing on the
/// drawn shape, and more the more points a taller screen adds; and a list as long as its room keeps its rows as they
/// are laid out, unless `gapsOnEveryShape` lets the gaps widen there too.
class RowsFillTheRoom : public Layout {
public:
    void Arrange() override;
    /// What the rows and gaps add to the list's length as it was laid out.
    [[nodiscard]] float Added() const { return m_added; }

    /// The list, stacked by a `StackLayout`, whose children are the blocks that stand apart.
    Ref<Node> content;
    /// The rows' name, at any depth of the list.
    std::string rowName;
    float rowHeight = 0, largest = 0, widestGap = 0;
    /// The gaps take the room that the rows leave on any screen, the drawn shape too, where the rows keep the look's
    /// height: a few slim rows then stand apart over their room rather than together between two bands of nothing.
    bool gapsOnEveryShape = false;
    /// The rows, too, take the room on any screen: a page of a few challenges reads as a page of cards on the drawn
    /// shape as on a tall phone, rather than as two slim rows apart over bands of nothing.
    bool rowsOnEveryShape = false;
    std::vector<Ref<Node>> notes;
    /// Of a note as laid out, and however much room there is to spare.
    float noteHeight = 0, noteTallest = 0;

private:
    /// What the notes that show take of the spare room, and what they have grown by.
    [[nodiscard]] std::pair<float, float> NotesRoom(float spare) const;
    /// Gives every row that height, and the list's stack those gaps. Returns whether anything changed.
    bool Apply(const std::vector<Node*>& rows, float height, float gap);

    float m_gap = 0, m_added = 0;
    bool m_laidOut = false;
    float m_spacing = 0, m_top = 0, m_bottom = 0;
};

} // namespace QovGameLogic
