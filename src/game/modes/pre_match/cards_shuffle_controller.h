#pragma once

#include "game/prelude.h"

#include <vector>

namespace QovGameLogic {

/// Shows the tricks of the coming challenge, until the player is ready.
class CardsShuffleController : public Component {
public:
    static constexpr const char* SceneName = "CardShuffle";

    /// Does nothing while the cards are already showing.
    static void Show(Action callback);

    void Start() override;
    void OnDestroy() override { m_isLoaded = false; }
    void OnClick();

    /// The slots, in play order. Each lies in a holder of its own, and the holders in rows.
    std::vector<Ref<Node>> cardsImages;

private:
    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
    static inline bool m_isLoaded = false;
    static inline const StartState m_isLoadedAtStart{m_isLoaded};
};

} // namespace QovGameLogic
