#pragma once

#include "game/prelude.h"

#include "game/match/game_configs.h"

namespace nd {
class Slider;
class Text;
} // namespace nd

namespace QovGameLogic {

class GridBehaviour;

/// What the match scene gives its controller, whichever kind that is.
class GameControllerInspector : public Component {
public:
    /// Where the player's star stands, and where a summoned star does.
    Ref<Node> defaultPosition;
    Ref<Node> summonPosition;
    /// The camera's rig, which turns toward the star that has the ball.
    Ref<Node> cameraParent;

    Ref<GridBehaviour> grid;
    /// The balance slider of `InputController::stallInput`, and how fast it moves. The scene keeps it hidden.
    Ref<Slider> forceDirectionSlider;
    float equilibriumSliderVelocity = 0;
    float PerturbationSliderVelocity = 1;

    /// The lessons' pointing hand, and the one that follows a swipe's hint. Both start hidden.
    Ref<Node> TutorialHand;
    Ref<Node> TutorialHandSwipe;
    /// For the results to show.
    Ref<Node> winParticles;
    Ref<Node> loseParticles;

    /// Holds the name of a summoned star.
    Ref<Node> actorNameParent;
    /// Burns during a streak of Perfects.
    Ref<Node> m_comboFireParticle;
    /// Holds the three-star bar or the versus bar.
    Ref<Node> starsProgressionBarParent;
    Ref<Text> scoreTextDebug;

    GameConfigs GameConfig;
};

} // namespace QovGameLogic
