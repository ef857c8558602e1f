#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// Keeps the results' scores and tricks on the buttons. While the prizes' row under them is hidden, as after a loss,
/// the board stands lower by the row's height, so that no empty band opens above the buttons; it slides back up when
/// the prizes arrive.
class ResultsBoard : public Component {
public:
    void Update() override;

    Ref<Node> prizes;
    /// Points that the board moves down while the prizes are hidden.
    float drop = 0;

private:
    std::optional<float> m_rest;
};

} // namespace QovGameLogic
