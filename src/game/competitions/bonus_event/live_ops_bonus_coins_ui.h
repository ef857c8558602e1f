#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// The label of a coin-doubling button: four times the coins while a bonus for videos runs, else twice.
class LiveOpsBonusCoinsUI : public Component {
public:
    static constexpr int UsualMultiplier = 2, BonusMultiplier = 4;

    void Start() override;

    Ref<Text> m_textModifier;
    /// Shown during the bonus; may be left out.
    Ref<Node> m_imageToEnable;
};

} // namespace QovGameLogic
