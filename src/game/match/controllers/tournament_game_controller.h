#pragma once

#include "game/prelude.h"

#include "game/match/controllers/base_game_controller.h"

namespace QovGameLogic {

/// A tournament match in two halves, each a load of the match scene: first the run to beat is replayed, then the
/// player plays the same tricks against it.
class TournamentGameController final : public BaseGameController {
public:
    ND_MEMBER_ENUM(TournamentStates, Showing, Playing, End);

    static inline TournamentStates TournamentState = TournamentStates::Showing;
    static inline const StartState TournamentStateAtStart{TournamentState};
    /// What the replayed run is worth.
    static inline int EnemyScore = 0;
    static inline const StartState EnemyScoreAtStart{EnemyScore};

    void Start() override;

private:
    void HandleShowingTournament();
    void HandlePlayingTournament();
    void LoadTournamentTrick();
    [[nodiscard]] int ScoreToBeat() const;

    void InstantiateActorAndGenerateMementosShowingChallenge() override;
    void LoadScenario(const std::string& scenario) override { LoadLocation(scenario); }
    void GetCurrentCardModel() override;
    void FinishedState() override;
};

} // namespace QovGameLogic
