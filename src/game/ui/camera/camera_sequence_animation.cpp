/*
 * Runs an intro from the events of its node's animator. SetupData stores both sides and arms the
 * sequence; entering a listed state places the figures it asks for, and leaving it removes them.
 * The last take or, if allowed, a released pointer ends the sequence, which hides the node and
 * then calls the callback. The playing flag ties these together and lets each setup finish only
 * once.
 */
#include "game/ui/camera/camera_sequence_animation.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/characters/cosmetics/cosmetic_controller.h"
#include "game/characters/figure.h"

namespace QovGameLogic {
namespace {

void Put(Node& figure, Node& anchor) {
    figure.SetParent(&anchor);
    // The local pose is reset after the change of parent, so that it is relative to the anchor and
    // the figure stands exactly on it.
    figure.SetLocalPosition(Vec3{0});
    figure.SetLocalRotation(NoRotation);
    figure.SetLayerRecursively(CameraSequenceAnimation::CinematicObjects);
}

/// A side's character and star stand together; either one alone takes the lone place.
void Present(const SequenceSide& side, Node& lone, Node& characterPlace, Node& starPlace) {
    // With both a look and an avatar, each figure takes its own place. With only one of them, that
    // one takes the lone place, and with neither nothing is shown.
    if (!side.look.empty()) {
        Put(CosmeticController::NewCharacter(CosmeticProfile(side.look), false, false),
            side.avatar.empty() ? lone : characterPlace);
    }
    if (side.avatar.empty()) return;
    std::string star = side.avatar;
    // The model is looked up by the star's name without its spaces.
    std::erase(star, ' ');
    Put(CreateActorModel(star), side.look.empty() ? lone : starPlace);
}

} // namespace

void CameraSequenceAnimation::SetupData(Action callback, const std::string& place, const SequenceSide& challenger,
                                        const SequenceSide& challenged) {
    // Copied because the figures are made later, when the animator enters a take.
    m_challenger = challenger;
    m_challenged = challenged;
    if (location) location->SetText(place);
    if (challengerName) {
        challengerName->SetText(challenger.name + "\n" + (challengerName->GetText().empty() ? "" : challenger.avatar));
    }
    if (challengedName) challengedName->SetText(challenged.name + "\n" + challenged.avatar);
    onComplete = std::move(callback);
    m_playing = true;
}

void CameraSequenceAnimation::Wake() {
    auto& animator = node().GetOrAdd<Animator>();
    animator.onStateEnter.Add(this, [this](const StateInfo& state) { EnterTake(state); });
    animator.onStateExit.Add(this, [this](const StateInfo& state) { LeaveTake(state); });
}

void CameraSequenceAnimation::Update() {
    if (canSkip && Input::PointerReleased()) FinishSequence();
}

void CameraSequenceAnimation::EnterTake(const StateInfo& state) {
    // States entered before SetupData or after the finish, and states without an entry, place no
    // one.
    if (!m_playing || !takes.contains(state.name)) return;
    const CameraSequenceBehavior& take = takes[state.name];
    // A take that loads a side needs all three of that side's anchors set, as they are
    // dereferenced even if only one is used.
    if (take.loadChallenger)
        Present(m_challenger, *challengerLonePosition, *challengerPosition, *challengerAvatarPosition);
    if (take.loadChallenged)
        Present(m_challenged, *challengedLonePosition, *challengedPosition, *challengedAvatarPosition);
}

void CameraSequenceAnimation::LeaveTake(const StateInfo& state) {
    if (!takes.contains(state.name)) return;
    ClearAnchors();
    // The figures are already gone here, whether or not another take follows.
    if (takes[state.name].lastTake) FinishSequence();
}

void CameraSequenceAnimation::ClearAnchors() {
    for (Node* anchor : {challengerLonePosition, challengerPosition, challengerAvatarPosition, challengedLonePosition,
                         challengedPosition, challengedAvatarPosition}) {
        if (anchor) anchor->DestroyChildren();
    }
}

void CameraSequenceAnimation::FinishSequence() {
    // Lowering the flag first makes any further call return at once, such as one from a state exit
    // caused by the deactivation below, or from a pointer released while nothing plays.
    if (!std::exchange(m_playing, false)) return;
    ClearAnchors();
    // Deactivating the node takes its animator back to the first state.
    node().SetActive(false);
    // The callback is taken out of the member before it runs, so it can set up this sequence again
    // without its new callback being lost.
    if (const Action completed = std::exchange(onComplete, {})) completed();
}

} // namespace QovGameLogic
