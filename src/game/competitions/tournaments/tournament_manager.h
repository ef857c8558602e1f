#pragma once

#include "game/prelude.h"

#include "game/characters/animation/actor.h"
#include "protocol/oid_model.h"

namespace QovGameLogic::Tournament {

// PENDING: the live tournaments. This is only what a match reads of them.

struct TournamentModel {
    protocol::OIdModel _id;
    std::vector<int> trick_to_play;
    std::vector<int> trick_mementos;
    int tricks_level = 1;
    ActorList actor_to_play = ActorList::Default;
};

class TournamentManager {
public:
    static inline std::shared_ptr<TournamentModel> RunningTournament;
    static void AddPlayerTournamentScore(int /*score*/, std::function<void(const std::string&)> /*callback*/) {}
};

} // namespace QovGameLogic::Tournament
