/*
 * Holds the choices made before a match in static fields, where the match can pick them up after
 * the scene has changed. The Call methods differ in the mode they set and share CallGame for the
 * rest. LoadChallengeInputs turns stored grades back into a record that can be replayed.
 */
#include "game/match/game_app_director.h"

#include "game/data/game_settings.h"
#include "game/modes/challenges/challenge.h"

namespace QovGameLogic {

bool GameAppDirector::isLevelUpChalange() {
    // Another player's challenge stays what it is while a level-up is due.
    if (currentChallenge && currentChallenge->status == Challenge::OpenToFriend) return false;
    const std::shared_ptr<Profile>& user = GameSettings::user;
    // Counts the points still to land as already earned: 80 xp with 30 to land reaches a threshold
    // of 100. Without a user the answer is false.
    return user && user->xp() + user->XpStillToLand() >= user->currentLevelPlayerProgression.xp;
}

void GameAppDirector::CallGame(std::string newDeckName, ActorList newActor, GameMode modeToSet) {
    // Resets the whole actor first, so nothing of the previous one remains beside the new type.
    deckActor = {};
    deckActor.type = newActor;
    deckName = std::move(newDeckName);
    currentModeToSet = modeToSet;
}

void GameAppDirector::CallPlayerChallenge(std::string name, ActorList actor) {
    CallGame(std::move(name), actor, GameMode::ShowingChallenge);
}

void GameAppDirector::CallPlayerGame(std::string name, ActorList actor) {
    CallGame(std::move(name), actor, GameMode::Training);
}

void GameAppDirector::CallGameScene(std::string name, ActorList actor) {
    CallGame(std::move(name), actor, GameMode::SeeingChallengeResult);
}

std::string GameAppDirector::DeckName() {
    return EnumName(deckActor.type) + "/" + deckName;
}

void GameAppDirector::LoadTestTrick(std::shared_ptr<TrickData> testTrick) {
    currentModeToSet = GameMode::Testing;
    trick = std::move(testTrick);
}

CareTaker GameAppDirector::LoadChallengeInputs(const std::vector<int>& inputs) {
    CareTaker record;
    for (const int input : inputs) {
        // The grades may come from another player's device. A number that is no grade would stall the replay.
        const bool known = IsSuccess(input) || input == static_cast<int>(BallHitRange::OutOfRange);
        // A replaced grade still takes up its place, so five inputs give five mementos and the
        // later grades stay with their own steps.
        record.SaveMemento(known ? static_cast<BallHitRange>(input) : BallHitRange::NoInput);
    }
    return record;
}

} // namespace QovGameLogic
