#pragma once

#include "game/prelude.h"

#include <memory>

#include "game/modes/challenges/challenge.h"
#include "game/tricks/data/trick_data.h"

namespace nd {
class Text;
}

namespace QovGameLogic {

class GameStatusCardInfo;

/// The versus screen: the player and the opponent square up for a moment, and then the cards are shown.
class PreGameController : public Component {
public:
    static constexpr const char* SCENE_NAME = "PreGame";

    struct Side {
        Ref<Text> name, level, rep;
        Ref<GameStatusCardInfo> qovStarCard;
        Ref<Node> plusSign;
        Ref<Node> characterPos;
        /// The clip that the figure holds.
        std::string pose;
    };

    /// `callback` runs when the player has closed the cards.
    static void Show(std::shared_ptr<Challenge> json, Action callback);

    void Wake() override;

    float WaitTime = 3;
    /// The player, and the opponent.
    Side challenged, challenger;
    /// Marks the opponent's star card as stronger or weaker than the player's.
    Ref<Node> strongerMark, weakerMark;
    Ref<Node> cameraPos;
    Ref<Node> stage;

private:
    static void ShowSide(const Side& side, const PlayerChallenge& player);
    /// A null trick leaves the side without a card.
    static void ShowStarCard(const Side& side, const TrickPtr& trick, int level);
    /// Returns the level of the player's star card, if there is one.
    std::optional<int> ShowPlayer();
    void ShowOpponent(std::optional<int> playerStarLevel);

    static inline std::shared_ptr<Challenge> challengeJson;
    static inline const StartState challengeJsonAtStart{challengeJson};
    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
};

} // namespace QovGameLogic
