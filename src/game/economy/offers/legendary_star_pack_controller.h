#pragma once

#include "game/prelude.h"

namespace nd {
class Text;
} // namespace nd

namespace QovGameLogic {

/// The pop-up that advertises the supporter pack, once in a run. Its caller's callback takes it away, with `Hide`.
class LegendaryStarPackController : public Component {
public:
    static constexpr const char* SceneName = "Promo";

    /// The callback runs on either button, and at once when there is nothing to show.
    static void Show(Action callback);
    static void Hide() { Scenes::Unload(SceneName); }

    static void Close();
    /// Only leads to the store.
    static void Purchase();

    void Start() override;

    Ref<Text> txtDescription;

private:
    static inline bool m_alreadyShowed = false;
    static inline const StartState m_alreadyShowedAtStart{m_alreadyShowed};
    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
};

} // namespace QovGameLogic
