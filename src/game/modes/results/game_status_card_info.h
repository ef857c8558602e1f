#pragma once

#include "game/prelude.h"

#include "game/tricks/screens/base_card_info.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {
/// A trick of a run, with a mark for the grade of each movement.
class GameStatusCardInfo : public BaseCardInfo {
public:
    static constexpr float RowHeight = 100;

    /// A row of a results column.
    static GameStatusCardInfo& CreateRow(Node& list);
    /// The card alone, filling its parent.
    static GameStatusCardInfo& CreateCard(Node& slot);

    void SetData(const TrickPtr& shown, int trickLevel) override;
    /// Marks are hidden until they are given a grade.
    void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) override;

private:
    /// Only a row has these: its card is too small to be read.
    Ref<Text> m_title, m_levelText, m_points;
};

} // namespace QovGameLogic
