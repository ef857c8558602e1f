#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Keeps the results' scores and tricks on the buttons. While a match against a rival shows nothing in the row under
/// its scores, as after a loss, the board stands lower by the row's height, so that no empty band opens above the
/// buttons; it slides back up when the prizes or a level's news arrive. The other layouts have no such row.
class ResultsBoard : public Component {
public:
    void Update() override;
    /// Seconds until the board stands where it goes: what is on it moves until then.
    [[nodiscard]] float SecondsToRest() const;

    /// The layout of a match against a rival, and what it may show under its scores.
    Ref<Node> versus, prizes, levelUp;
    /// Points that the board moves down while the prizes are hidden.
    float drop = 0;

private:
    [[nodiscard]] bool RowUnderScoresIsEmpty() const;
    [[nodiscard]] float Target() const { return m_rest.value_or(0) - (RowUnderScoresIsEmpty() ? drop : 0); }

    std::optional<float> m_rest;
};

} // namespace QovGameLogic
