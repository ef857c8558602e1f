/*
 * Builds an inbox row, fills it from a challenge and starts the game mode that its button stands
 * for. Whether the record is still open to a friend decides the other player, the words, the
 * button's look and its action. Launch then leaves the mode and the challenge in GameAppDirector
 * before it brings in the loading screen.
 */
#include "game/competitions/inbox/challenge_activity.h"

#include "game/app/transition/loading_controller.h"
#include "game/competitions/widgets/player_rows.h"
#include "game/match/game_app_director.h"
#include "game/match/game_manager.h"

namespace QovGameLogic {

ChallengeActivity& ChallengeActivity::Create(Node& list) {
    const ActionRowParts row = BuildActionRow(list, "ChallengeRow", "WatchButton");
    auto& activity = row.root.Add<ChallengeActivity>();
    activity.avatar = row.avatar;
    activity.name = row.name;
    activity.description = row.note;
    activity.button = row.button;
    return activity;
}

void ChallengeActivity::SetData(const Challenge& record) {
    challenge = record;
    const bool awaitsAnswer = record.status == Challenge::OpenToFriend;
    // An open challenge shows who sent it, an answered one who took it up. An answer without a
    // challenged player gives a row with a default one.
    const PlayerChallenge other = awaitsAnswer ? record.challenger : record.challenged.value_or(PlayerChallenge{});
    ShowRow(other.name, awaitsAnswer);
    ShowFace(*avatar, other.avatar, other.actor.customization);
    button->onClick.Add(this,
                        Bind(this, awaitsAnswer ? &ChallengeActivity::AcceptChallenge : &ChallengeActivity::SeeResult));
}

void ChallengeActivity::SetTutorialData() {
    ShowRow("Velka", false);
    avatar->sprite = Sprites::Load("Actor_image/velka");
}

void ChallengeActivity::ShowRow(const std::string& otherName, bool awaitsAnswer) {
    ShowName(*name, otherName);
    kit::SetKey(*description, awaitsAnswer ? "HAD CHALLENGED YOU" : "ACCEPTED YOUR CHALLENGE");
    kit::SetKey(*button->label, awaitsAnswer ? "ACCEPT CHALLENGE0" : "WATCH REPLAY");
    button->tone = awaitsAnswer ? kit::Tone::Primary : kit::Tone::Gem;
    // The button is built as "WatchButton" and keeps that name in every other state, the lesson's
    // included.
    if (awaitsAnswer) button->node().name = "AcceptButton";
}

void ChallengeActivity::Launch(GameMode mode) {
    GameManager::SelectCommonGame();
    GameAppDirector::currentModeToSet = mode;
    // The director gets its own copy, so the record does not depend on this row.
    GameAppDirector::currentChallenge = std::make_shared<Challenge>(challenge);
    LoadingController::AnimationIn("LoadingGameMode");
}

} // namespace QovGameLogic
