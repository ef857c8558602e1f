/*
 * Gives a figure its animator, with a state for each shared clip, and connects the clip events to
 * the figure and its ball. All the clips of one figure mix into a single FigureRig, which is
 * written to the figure once the animator has posed. PoseFigure does the same for one moment of
 * one clip, without an animator.
 */
#include "game/characters/animation/figure_animation.h"

#include "game/characters/animation/actor_animation.h"
#include "game/characters/animation/animation_behaviour.h"
#include "game/characters/animation/head_behaviour.h"
#include "game/characters/motion/figure_rig.h"
#include "game/match/ball/ball_animation.h"

namespace QovGameLogic {
namespace {

/// A shared clip, playing on one figure.
class RigClip : public AnimationClip {
public:
    // The details are copied for the animator to read, but the clip itself is held by reference
    // and must outlive this object.
    RigClip(const FigureClip& clip, std::shared_ptr<FigureRig> rig) : m_clip{clip}, m_rig{std::move(rig)} {
        name = clip.name;
        length = clip.length;
        loops = clip.loops;
        events = clip.events;
    }

    // Only mixes into the rig; the figure changes at the Write in onPosed.
    void Apply(float time, float weight) override { m_rig->Mix(m_clip, time, weight); }

private:
    const FigureClip& m_clip;
    std::shared_ptr<FigureRig> m_rig;
};

void PassEventToBall(const Node& root, const ClipEvent& event) {
    // The ball is looked up at each event, so a figure without one ignores it.
    const Node* const holder = root.FindChild("Ball");
    BallAnimation* const ball = holder ? holder->Get<BallAnimation>() : nullptr;
    if (!ball) return;
    if (event.name == "RematchBall") ball->RematchBall();
    if (event.name == "InitialKickDispatchBall") ball->InitialKickDispatchBall();
    if (event.name == "InitialKickEnd") ball->InitialKickEnd();
}

void AddHeadBehaviour(Node& head) {
    // The look-at turns its helper a quarter to the left, so its angles read zero against a frame turned likewise.
    Node& frame = head.Parent()->AddChild("HeadFrame");
    // The frame stands beside the head, at the same place under the same parent.
    frame.SetLocalPosition(head.LocalPosition());
    frame.SetLocalEuler({0, -90, 0});
    auto& behaviour = head.Add<HeadBehaviour>();
    behaviour.helper = frame.AddChild("HeadHelper");
    behaviour.zRotationCorrection = 0;
}

} // namespace

void AddFigureAnimation(Node& root) {
    const WakeBarrier barrier;
    const auto rig = std::make_shared<FigureRig>(root);
    auto& animator = root.Add<Animator>();
    for (const FigureClip& clip : FigureClips()) animator.AddState(std::make_unique<RigClip>(clip, rig), clip.state);
    animator.onPosed.Add(&animator, [rig] { rig->Write(); });
    AnimationBehaviour::Attach(animator);

    auto& actor = root.Add<ActorAnimation>();
    // Filling the list here keeps ActorAnimation from searching the children for animators.
    actor.anim = {animator};
    animator.onEvent.Add(&actor, Bind(actor, &ActorAnimation::OnClipEvent));
    animator.onEvent.Add(&root, [&root](const ClipEvent& event) { PassEventToBall(root, event); });
    // A figure without a neck gets no head behaviour; one with a neck must have the head directly
    // below it.
    if (const Node* neck = root.FindDescendant(BoneOf(Bone::Neck).name)) {
        AddHeadBehaviour(*neck->FindChild(BoneOf(Bone::Head).name));
    }
    // Shows the idle from the start, before the animator has posed the figure.
    PoseFigure(root, IdleState);
}

void PoseFigure(Node& root, std::string_view clip, float seconds) {
    const FigureClip* const found = FindFigureClip(clip);
    // An unknown clip is logged and leaves the pose as it was.
    if (!found) return Log::Fault(Format("There is no clip {}", clip));
    FigureRig rig{root};
    rig.Mix(*found, seconds, 1);
    rig.Write();
}

} // namespace QovGameLogic
