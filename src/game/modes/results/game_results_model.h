#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

/// One layout of the results screen, and the texts that the screen fills in it.
class GameResultsModel : public Component {
public:
    /// Not in Start: the offline edition pays inside the screen's own start, and that must stay shown.
    void Wake() override { prizeResults->SetActive(false); }

    Ref<Text> playerName, playerScore;
    /// The rival, or the goal.
    Ref<Text> challengeName, challengeScore;
    Ref<Text> feedbackText;
    Ref<Text> coinsEarned, xpEarned;
    Ref<Node> prizeResults;
    /// The panel of the scores, which the figures stand over where no columns show.
    Ref<Node> scorePanel;
    /// Seconds before the columns begin to fill.
    float trickStatusShowDelay = 0.8f;
    /// From where the whole star fits between the headline and this layout's panel.
    Vec3 replayCameraPosition{0, 1.34f, 3.8f};
};

} // namespace QovGameLogic
