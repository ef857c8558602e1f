#pragma once

#include "game/prelude.h"

#include "engine/paint/area.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/kit/views/bar_view.h"
#include "game/kit/views/plated_text.h"

namespace QovGameLogic::kit {

inline constexpr float CardWidth = 230, CardHeight = 300;
/// With the bar of copies below it.
inline constexpr float CardHeightWithCopies = 358;
/// The band at the card's foot that carries its name, in the points of its face.
inline constexpr Area CardNameplate{12, 222, 206, 66};

/// A trick's card. It scales to the width of its node and hangs from the node's top edge.
class CardView : public Layout {
public:
    void Arrange() override;

    /// Each of these also shows the part that it fills.
    void SetLevel(int cardLevel);
    void SetPoints(int cardPoints);
    /// A full bar turns volt and shows the upgrade arrow.
    void SetCopies(int have, int need);
    /// Greys the card under a padlock, and hides its level and points.
    void SetLocked(bool locked);
    [[nodiscard]] bool IsLocked() const { return m_locked; }

    Rarity rarity = Rarity::Common;
    /// In its own colour, in place of the shadow.
    bool glows = false;
    /// Left out, the picture takes the nameplate's room too.
    bool nameplate = true;
    /// Holds the parts, and is `CardWidth` by `CardHeight` whatever the card's size: add extras here.
    Ref<Node> face;
    Ref<Image> art;
    Ref<Text> title;
    /// These four are inactive until they are filled. Each is a node of its own, plate and all.
    Ref<PlatedText> level, points;
    Ref<BarView> copies;
    Ref<Node> upgradeArrow;
    /// Holds the level and the points.
    Ref<Node> corners;

private:
    bool m_locked = false;
};

} // namespace QovGameLogic::kit
