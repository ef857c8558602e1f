#pragma once

#include "game/prelude.h"

#include "game/match/controllers/base_game_controller.h"

namespace QovGameLogic {

class TutorialBehaviour;

/// What the matches that teach have in common: they kick off by themselves, and an error starts the tricks over, as
/// often as it takes.
class LessonController : public BaseGameController {
public:
    void Start() override;
    void ResetTutorial() override;
    void HandleJuggleInput(InputState state) override;

protected:
    /// Fills `trickList`, and says whatever comes first.
    virtual void StartLesson() = 0;
    /// `Default` for the player's own character.
    [[nodiscard]] virtual ActorList Performer() const = 0;

    void InitializeVariables() override;
    Actor HandleCurrentActor() override;
    void PlayerMiss() override;
    void SetCurrentMovementToNext() override;
    void StartOver();

    Ref<TutorialBehaviour> m_gameTutorialCare;
};

} // namespace QovGameLogic
