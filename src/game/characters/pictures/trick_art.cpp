#include "game/characters/pictures/trick_art.h"

#include "engine/render/snapshot.h"
#include "game/characters/animation/figure_animation.h"
#include "game/characters/figure.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/pictures/studio.h"
#include "game/tricks/data/trick_data.h"

namespace QovGameLogic {
namespace {

const std::string Folder = "TrickCards/Illustrations/";
constexpr glm::ivec2 Pixels{372, 400};

/// The movement that scores most; of equals the last, which is the trick's finale.
const MovementData& Showpiece(const TrickData& trick) {
    const auto fewerPoints = [](const MovementPtr& a, const MovementPtr& b) {
        return a->rewardPointList.back().points < b->rewardPointList.back().points;
    };
    return **std::max_element(trick.movementList.rbegin(), trick.movementList.rend(), fewerPoints);
}

/// Fits the head, the ball and the limb that plays it. Hands and the standing leg may leave the picture.
studio::Framing Frame(const Joints& joints, Vec3 ball) {
    Vec2 low{ball}, high{ball};
    const auto show = [&](Vec3 point, float radius) {
        low = glm::min(low, Vec2{point} - radius);
        high = glm::max(high, Vec2{point} + radius);
    };
    show(ball, BallRadius + 0.07f);
    show(joints.Carry(Bone::Head, BoneOf(Bone::Head).rest + Vec3{0, 0.22f, 0}), 0.3f);
    show(joints.Position(Bone::Hips), 0.2f);
    for (const Bone elbow : {Bone::LeftForearm, Bone::RightForearm}) show(joints.Position(elbow), 0.1f);
    for (const Bone foot : {Bone::LeftFoot, Bone::RightFoot}) {
        if (joints.Position(foot).y > 0.2f) show(joints.Position(foot), 0.24f);
    }
    // The card's nameplate and corner tags overlap the picture.
    low.y -= 0.08f;
    high.y += 0.08f;
    const Vec2 size = high - low;
    const float height = std::max(size.y, size.x * Pixels.y / Pixels.x);
    return {.centre = Vec3{(low + high) / 2.0f, 0}, .height = height, .yaw = 0};
}

/// Bareheaded, so that no hat comes between head and ball.
CosmeticProfile ModelFor(const TrickData& trick) {
    return RandomLook(trick.name).With(CosmeticType::Hats, NoCosmetic);
}

void Compose(const TrickData& trick, Node& stage, Camera& camera) {
    const FigureClip* const clip = FindFigureClip(Showpiece(trick).animationName);
    if (!clip) return Log::Fault("No clip shows the trick " + trick.name);
    const CosmeticProfile look = StarLook(EnumName(trick.actor)).value_or(ModelFor(trick));
    Node& figure = BuildFigure(stage, look);
    PoseFigure(figure, clip->name, clip->cardTime);

    // A juggled ball is shown just after it has left the limb.
    const Vec3 lift{0, clip->state.tag == StateTag::Kick ? 0.07f : 0, 0};
    const Vec3 ball = clip->BallAt(clip->cardTime).value().position + lift;
    AddBallModel(figure).node().SetLocalPosition(ball);
    studio::Aim(camera, Frame(Joints{clip->PoseAt(clip->cardTime)}, ball));
}

SpritePtr Illustrate(std::string_view spriteFilename) {
    const TrickList tricks =
        TrickData::LoadOnDemandTrickList({ParseInt(Split(spriteFilename, '_').back()).value_or(0)});
    if (tricks.empty() || tricks.front()->spriteFilename != spriteFilename) return nullptr;
    return Snapshot(Folder + std::string{spriteFilename}, Pixels,
                    [trick = tricks.front()](Node& stage, Camera& camera) { Compose(*trick, stage, camera); });
}

const SpriteSource illustrations{Folder, Illustrate};

} // namespace

SpritePtr TrickIllustration(std::string_view spriteFilename) {
    return Sprites::Load(Folder + std::string{spriteFilename});
}

} // namespace QovGameLogic
