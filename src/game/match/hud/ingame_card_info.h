#pragma once

#include "game/prelude.h"

#include <vector>

#include "game/match/match_types.h"

namespace nd {
class Image;
}

namespace QovGameLogic {

struct TrickData;
namespace kit {
class CardView;
}

/// Dresses a small card as this trick at this level; 0 shows no level.
void ShowTrickOnCard(kit::CardView& card, const TrickData& trick, int level);

/// A trick on the strip at the bottom of the HUD. It comes in small as the next trick, moves up to be the current
/// one, with its name and a mark for each movement, and then slides out.
class IngameCardInfo : public Component {
public:
    static constexpr Vec2 StripSize{500, 150};

    static IngameCardInfo& Create(Node& strip, const TrickData& trick);

    void FadeIn();
    void FadeInNext();
    void SlideUp();
    /// Ends by destroying the node.
    void SlideOut();
    /// Marks a movement with its grade, and the one after it as being played.
    void SetTrickCardMovementResult(int movIndex, BallHitRange ballHitRange);

private:
    Ref<Node> m_card;
    Ref<Node> m_nextLabel;
    /// The name and the marks.
    Ref<Node> movsCountContainer;
    std::vector<Ref<Image>> movementImg;
};

} // namespace QovGameLogic
