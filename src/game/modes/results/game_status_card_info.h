#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/match/match_types.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Image;
class Text;
} // namespace nd

namespace QovGameLogic {
namespace kit {
class CardView;
}

/// A trick of a run, with a mark for the grade of each movement.
class GameStatusCardInfo : public Component {
public:
    /// A row of a results column.
    static GameStatusCardInfo& CreateRow(Node& list);
    /// The card alone, filling its parent.
    static GameStatusCardInfo& CreateCard(Node& slot);

    /// A level of 0 or less stands for the player's own, and for 1 when the player has no such card.
    void SetData(const TrickPtr& trick, int trickLevel);
    /// Marks are hidden until they are given a grade.
    void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange);

    [[nodiscard]] int Level() const { return m_level; }

    Ref<kit::CardView> card;
    std::vector<Ref<Image>> movementImg;

private:
    /// Only a row has these: its card is too small to be read.
    Ref<Text> m_title, m_levelText, m_points;
    int m_level = 0;
};

} // namespace QovGameLogic
