#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Places the parts of a row of a face, a name over a note, and a button for the height that the row is given: at a
/// list's height, the name and note between the face and the button; taller, where a short list lets its rows take a
/// tall screen's room, a larger face beside a larger name and note with the button below them, so that a long name
/// keeps the width that it has in a row.
class ActionRowLayout : public Layout {
public:
    /// The height of a row in a list.
    static constexpr float Height = 160;

    void Arrange() override;

    Ref<Node> avatar, name, note, button;

private:
    void PlaceInARow(float height) const;
    void PlaceStacked(float height) const;
    void SetSizes(float scale) const;
};

} // namespace QovGameLogic
