#pragma once

#include "game/prelude.h"

#include "engine/ui/layout.h"

namespace QovGameLogic {

/// Holds a part of the store laid out at a phone's width, a shelf of tiles or a wide offer, and draws it larger as a
/// whole on a wider screen, so that it spans the list as it does on a phone. Wider tiles would stretch their pictures
/// or leave a gap between their words and their figure, and a fourth column would leave a hole in a shelf of three.
/// The slot is as tall as what it holds is drawn, and takes no room while none of it shows.
///
/// What it holds is a plain node, whose tiles keep their own entrances: the kit's movements lie on top of a node's
/// scale, which the slot would otherwise set again at every frame.
class ScaledSlot : public Layout {
public:
    /// It hangs from the slot's top, at the width that it is laid out at.
    void Hold(Node& part, float laidOutWidth);
    void Arrange() override;

private:
    /// While it has a child on show.
    [[nodiscard]] bool IsShown() const;

    Ref<Node> m_part;
    float m_laidOutWidth = 0;
};

} // namespace QovGameLogic
