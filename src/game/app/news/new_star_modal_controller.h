#pragma once

#include "game/prelude.h"

namespace QovGameLogic {

/// The scene "NewestUpdates", which announces new stars once.
class NewStarModalController : public Component {
public:
    /// Raise it to show the screen to every player once more.
    static constexpr int newStarVersion = 1;
    static constexpr const char* newStarVersionKey = "NEWSTARVERSION";

    /// `callback` runs on the screen's button, and should call Hide; at once when the screen has been seen.
    static void Show(Action callback);
    static void Hide();

    void OnClick();

private:
    static inline Action m_callback;
    static inline const StartState m_callbackAtStart{m_callback};
};

} // namespace QovGameLogic
