/*
 * Moves the main camera through states added to its animator and through tweens of its field of
 * view. A movement's name picks an entry of the table by substring; its "_In" state eases the
 * camera to that entry's offset and its "_Out" state eases it back to rest. The two static names
 * remember which pair is in play, so a new movement can end the old one first. Intro sequences are
 * separate child nodes that are switched on by id.
 */
#include "game/ui/camera/camera_animation.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/ui/camera/camera_sequence_animation.h"

namespace QovGameLogic {
namespace {

/// How the camera leans in on a kind of movement.
struct Move {
    std::string_view kind;
    Vec3 offset;
    Vec3 degrees;
};
constexpr Move Moves[] = {{"Special", {0.16f, -0.1f, 0}, {-1.5f, -3, 1.2f}},
                          {"Stall", {0, 0.02f, 0.2f}, {0.8f, 0, 0}},
                          {"Juggle", {0, -0.02f, 0.07f}, {0, 0, 0}}};
// Kept out of the table because its empty kind would match every name.
constexpr Move Rest{"", {0, 0, 0}, {0, 0, 0}};
/// Per second. Each move starts from wherever the last one left the camera, so that none of them jumps.
constexpr float MoveRate = 3.5f;

void AddMove(Animator& animator, const std::string& state, const Move& move) {
    Node& camera = animator.node();
    // The state keeps a reference to the move, so the move must outlive the animator. Both the
    // table and the rest pose are static and do.
    animator.AddKeyed(state, 1).Drive(&camera, [&camera, &move](float, float) {
        // An exponential share makes the easing independent of the frame rate. After one second 1
        // - exp(-3.5), about 97% of the way, is covered, whether in 30 steps or 60.
        const float share = 1 - std::exp(-MoveRate * Time::Delta());
        camera.SetLocalPosition(Lerp(camera.LocalPosition(), move.offset, share));
        camera.SetLocalRotation(Blend(camera.LocalRotation(), FromEuler(move.degrees), share));
    });
}

/// The camera's animator gets a state when it is first asked for, since every movement has its own pair.
void PlayState(const std::string& state, const Move& move) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    auto& animator = camera->node().GetOrAdd<Animator>();
    // A state is added once per name and then reused when the movement comes again.
    if (!animator.HasState(state)) AddMove(animator, state, move);
    animator.CrossFade(state, 0);
}

} // namespace

void CameraAnimation::ZoomInCamera(float time, const Curve& curve, float newFov, float delay) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    // The starting field of view is read on the first call of the tween instead of here, so a zoom
    // sets out from the value the camera has by then.
    const auto zoom = [camera, newFov, from = std::optional<float>()](float ratio) mutable {
        if (!from) from = camera->fieldOfView;
        camera->fieldOfView = LerpUnclamped(*from, newFov, ratio);
    };
    Tween::Ratio(camera, time, zoom).With(curve).Delay(delay);
}

void CameraAnimation::ZoomOutCamera(float time, const Curve& curve, float newFov, float delay) {
    // The direction lies only in newFov: a wider angle than the current one zooms out.
    ZoomInCamera(time, curve, newFov, delay);
}

void CameraAnimation::PlayCameraInAnimation(const std::string& animationStateName) {
    // Must come first, as it clears the names that are set below. A name without a known kind
    // therefore still ends the previous move, and starts none.
    PlayCameraOutAnimation();
    for (const Move& move : Moves) {
        // The first match in table order wins.
        if (animationStateName.find(move.kind) == std::string::npos) continue;
        lastInAnimation = animationStateName + "_In";
        lastOutAnimation = animationStateName + "_Out";
        PlayState(lastInAnimation, move);
        return;
    }
}

void CameraAnimation::PlayCameraOutAnimation() {
    // Without a move in play there is nothing to return from, so a second call does nothing.
    if (lastOutAnimation.empty()) return;
    PlayState(lastOutAnimation, Rest);
    // From here on LeaningTo reports no offset, even while the camera is still easing back.
    lastInAnimation.clear();
    lastOutAnimation.clear();
}

Vec3 CameraAnimation::LeaningTo() {
    if (lastInAnimation.empty()) return Rest.offset;
    for (const Move& move : Moves)
        if (lastInAnimation.find(move.kind) != std::string::npos) return move.offset;
    return Rest.offset;
}

void CameraAnimation::CameraBalance(float time) {
    if (Camera* camera = Camera::Main()) Tween::MoveThrough(camera->node(), {{-1, 0, 0}, {1, 0, 0}}, time);
}

bool CameraAnimation::CheckAnimationState(std::string_view name) {
    const Animator* animator = Camera::Main() ? Camera::Main()->node().Get<Animator>() : nullptr;
    if (!animator) return false;
    const auto clips = animator->Clips();
    return std::any_of(clips.begin(), clips.end(),
                       [&](auto* clip) { return clip->name.find(name) != std::string::npos; });
}

void CameraAnimation::CallAnimationSequence(const std::string& sequenceID, Action callback, const std::string& location,
                                            const SequenceSide& challenger, const SequenceSide& challenged) {
    // While blocked, the callback is dropped without being called.
    if (blockCameraIntroSequence) return;
    // An unknown id throws here, before any node is activated.
    CameraSequenceAnimation& sequence = *sequences.at(sequenceID);
    sequence.node().SetActive(true);
    sequence.SetupData(std::move(callback), location, challenger, challenged);
}

void CameraAnimation::Start() {
    lastInAnimation.clear();
    lastOutAnimation.clear();
    if (const Camera* camera = Camera::Main()) originalCameraRotation = camera->node().Euler();
    // Every child starts inactive; CallAnimationSequence wakes the one it needs.
    for (Node* child : node().Children()) child->SetActive(false);
}

} // namespace QovGameLogic
