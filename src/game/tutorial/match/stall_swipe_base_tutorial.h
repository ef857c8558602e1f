#pragma once

#include "game/prelude.h"

#include "game/tutorial/match/lesson_controller.h"

namespace QovGameLogic {

/// The match of a `Gameplay` lesson, such as the swipe and the stall. Finishing it wins a level-up challenge.
class StallSwipeBaseTutorial : public LessonController {
public:
    void Update() override;
    /// Takes the next lesson into the running match.
    void SetTutorialDeck() override;
    void PlayTutorialTwoSideJuggle();

protected:
    void StartLesson() override;
    [[nodiscard]] ActorList Performer() const override;
    BallHitRange GetHitRange() override;
    void HandlePlayerErrorOnEndMovment() override;
    void FinishedState() override;

private:
    void LoadDeck();
    void Report(bool success);
    void ReloadAs(GameMode mode);
    void Succeed();

    bool m_hasFailed = false;
};

} // namespace QovGameLogic
