#pragma once

#include <gmock/gmock.h>

#include "driver/play/exhibition.h"
#include "driver/play/player.h"
#include "game/competitions/tournaments/tournament_manager.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/controllers/base_game_controller.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"
#include "game/match/rules/scoring.h"
#include "support/game_test.h"

namespace QovGameLogic {

/// Plays real matches through touches.
class MatchTest : public GameTest {
protected:
    using Skill = driving::Skill;

    /// Juggles, a stall, a swipe and a star's trick.
    static inline const std::vector<int> MixedDeck{46, 55, 166, 56, 47};

    void SetUp() override { Start(); }

    static BaseGameController& Match() { return *GameManager::Instance(); }
    static std::vector<int> Grades() { return Match().inputCareTaker.GetMementoStory(); }
    static int MovementsOf(const std::vector<int>& ids) {
        return CountMovements(TrickData::LoadOnDemandTrickList(ids));
    }

    /// Makes a cup's run of `ids` against Dravik the next match to launch, the run to beat recorded with every movement
    /// graded 2; returns its entry for a test to change before the launch.
    static Tournament::TournamentModel& EnterACupsRun(std::vector<int> ids) {
        using Tournament::TournamentManager;
        TournamentManager::RunningTournament = std::make_shared<Tournament::TournamentModel>();
        Tournament::TournamentModel& entry = *TournamentManager::RunningTournament;
        entry.trick_mementos.assign(MovementsOf(ids), 2);
        entry.trick_to_play = std::move(ids);
        entry.actor_to_play = ActorList::Dravik;
        GameManager::GameControllerType = GameControllerTypes::Tournament;
        return entry;
    }

    /// Waits for the match that has been asked for.
    void AwaitMatch() {
        driver.Step();
        driver.Until("the match", [] { return GameManager::Instance() && Match().HasStarted(); });
    }

    /// Stops in the frame in which the results are asked for.
    void PlayOn(driving::PlayOptions options) { driving::Player(driver, std::move(options)).Play(); }

    void Play(const std::vector<int>& ids, driving::PlayOptions options) {
        driving::OpenExhibition(ids);
        AwaitMatch();
        PlayOn(std::move(options));
    }
};

} // namespace QovGameLogic
