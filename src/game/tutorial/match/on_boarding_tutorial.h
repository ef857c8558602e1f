#pragma once

#include "game/prelude.h"

#include "game/tutorial/match/lesson_controller.h"

namespace QovGameLogic {

/// A new player's first match: a few juggles, in each of which the ball waits for the tap.
class OnBoardingTutorial : public LessonController {
public:
    void SetTutorialDeck() override;

protected:
    void StartLesson() override;
    [[nodiscard]] ActorList Performer() const override;
    void InitializeVariables() override;
    void HandleLastSettingsOnStart() override;
    void HandleKickBall() override;
    BallHitRange GetHitRange() override { return BallHitRange::Perfect; }
    void HandlePlayerErrorOnEndMovment() override;
    void FinishedState() override;

private:
    /// How long the coach's word after a miss stays, in seconds.
    float m_missDialogTime = 0;
    bool m_alreadyCompleted = false;
};

} // namespace QovGameLogic
