#pragma once

#include "game/prelude.h"

#include "game/tricks/screens/base_card_info.h"

namespace QovGameLogic {

/// A trick on the strip at the bottom of the HUD. It comes in small as the next trick, moves up to be the current
/// one, with its name and a mark for each movement, and then slides out.
class IngameCardInfo : public BaseCardInfo {
public:
    static constexpr Vec2 StripSize{500, 150};

    static IngameCardInfo& Create(Node& strip, const TrickData& trick);

    void FadeIn();
    void FadeInNext();
    void SlideUp();
    /// Ends by destroying the node.
    void SlideOut();
    /// Marks a movement with its grade, and the one after it as being played.
    void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange) override;

private:
    Ref<Node> m_nextLabel;
};

} // namespace QovGameLogic
