#pragma once

#include "game/prelude.h"

#include <deque>

#include "platform/games_service/games_service.h"

namespace QovGameLogic {

/// Shows each unlocked achievement at the top of the screen for a moment, one after another. It takes no touches.
class AchievementToast : public Component {
public:
    /// Whether a toast stands on the screen now.
    [[nodiscard]] static bool IsOnShow();
    /// The plate of the toast on the screen now, if any.
    [[nodiscard]] static const Node* ShownPlate();

    void Wake() override;
    void LateUpdate() override;

private:
    void Enqueue(const platform::GamesAchievement& achievement);
    Routine ShowWaiting();

    /// The first is on screen.
    std::deque<platform::GamesAchievement> m_waiting;
    /// The toast's canvas, and the plate on it.
    Ref<Node> m_shown, m_plate;
};

} // namespace QovGameLogic
