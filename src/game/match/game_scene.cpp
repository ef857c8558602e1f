/*
 * Builds the match scene in code and registers the builder under the scene's name. BuildGameScene
 * creates the manager node, camera, pitch, ball and weather, then the HUD and the tutorial. The
 * nodes that the match needs later are handed over through GameControllerInspector and the ball's
 * own fields. The order matters, because later steps use references that earlier ones have filled
 * in.
 */
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "game/characters/animation/animation_controller.h"
#include "game/kit/theme.h"
#include "game/match/ball/ball_behaviour.h"
#include "game/match/ball/ball_over_hair.h"
#include "game/match/ball/ball_shadow.h"
#include "game/match/ball/ball_trail.h"
#include "game/match/camera_framing.h"
#include "game/match/game_controller_inspector.h"
#include "game/match/game_manager.h"
#include "game/match/hud/hud_scene.h"
#include "game/match/input/input_controller.h"
#include "game/modes/mini_games/scenary_controller.h"
#include "game/tutorial/match/tutorial_behaviour.h"
#include "game/ui/camera/camera_animation.h"

namespace QovGameLogic {
namespace {

// The player's star stands at the origin and faces the camera, along +z. Metres and degrees.
constexpr Vec3 CameraPosition{0, 1.4f, 3.05f};
// Over the 3.05 to the star this tilt lowers the line of sight by 3.05 * tan(7°), about 0.37, so
// it passes the star at a height of about 1.03.
constexpr float CameraPitch = 7;
/// As far from the camera as the first star, and just out of the picture until the camera turns.
constexpr Vec3 SummonPosition{-1.66f, 0, 0.49f};
// Turns the summoned star to face the camera: it stands 1.66 to the side and 2.56 in front of it,
// and atan(1.66 / 2.56) is about 33 degrees. The distance is sqrt(1.66² + 2.56²), about 3.05, as
// for the first star. Change the position and this angle together.
constexpr float SummonYaw = 33;
/// A thrown ball counts as coming down from when it is this near the top of its arc.
constexpr float ApexRadius = 0.2f;

// Loops, because a streak has no fixed length; the fire burns for as long as its node is shown.
const ParticleSettings ComboFire{.rate = 70,
                                 .loop = true,
                                 .area = Vec3{0.12f},
                                 .spread = 25,
                                 .speed = {0.1f, 0.5f},
                                 .lifetime = {0.2f, 0.38f},
                                 .size = {0.07f, 0.15f},
                                 .endScale = 0.1f,
                                 .colors = {kit::Sun, Color::Hex(0xFF8D4A), kit::Pink},
                                 .fadeFrom = 0.3f};
// Does not loop, unlike the fire: after the opening burst it goes on for a limited time.
const ParticleSettings Confetti{.burst = 60,
                                .rate = 40,
                                .duration = 3,
                                .area = {2.6f, 0.4f, 1.5f},
                                .direction = {0, -1, 0},
                                .spread = 60,
                                .speed = {0.3f, 1.2f},
                                .gravity = {0, -1.2f, 0},
                                .drag = 1,
                                .lifetime = {2.5f, 3.5f},
                                .size = {0.05f, 0.08f},
                                .aspect = 0.6f,
                                .spin = {-260, 260},
                                .flutter = true,
                                .colors = {kit::Volt, kit::Aqua, kit::Sun, kit::Pink, kit::White},
                                .fadeFrom = 0.85f};
// Speed times lifetime gives a fall of 2.8 to 4, which suits the height of 3.1 at which AddWeather
// places the emitter. Change one of these and the drops may vanish in mid-air or run on below the
// pitch.
const ParticleSettings Drizzle{.rate = 60,
                               .duration = 4,
                               .area = {2.8f, 0.2f, 1.5f},
                               .direction = {0, -1, 0},
                               .spread = 2,
                               .speed = {4, 5},
                               .lifetime = {0.7f, 0.8f},
                               .size = {0.12f, 0.2f},
                               .aspect = 0.08f,
                               .colors = {kit::Mute.WithAlpha(0.6f)}};

/// Starts hidden.
ParticleSystem& AddParticles(Node& parent, std::string name, const ParticleSettings& settings) {
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    auto& particles = node.Add<ParticleSystem>();
    particles.settings = settings;
    return particles;
}

Node& AddWeather(Node& pitch, std::string name, const ParticleSettings& settings) {
    ParticleSystem& particles = AddParticles(pitch, std::move(name), settings);
    // A plain white texture leaves the look to the particles' colours and aspect. The combo fire
    // does not pass through here and keeps the material's own texture.
    particles.material->SetTexture("_Texture", Texture::White());
    particles.node().SetLocalPosition({0, 3.1f, 0});
    return particles.node();
}

Node& BuildCamera(Scene& scene) {
    Node& rig = scene.AddRoot("CameraParent");
    rig.SetLocalPosition(CameraPosition);
    // The half turn makes the camera look along -z, toward the star, which faces +z.
    rig.SetLocalEuler({0, 180, 0});
    // The tilt sits on a node of its own below the rig, so the rig can turn toward another star
    // about an upright axis without disturbing it.
    Node& framing = rig.AddChild("CameraFraming");
    framing.Add<CameraFraming>();
    framing.SetLocalEuler({CameraPitch, 0, 0});
    AddMainCamera(framing).fieldOfView = GameConfigs::FieldOfView;
    scene.AddRoot("CameraAnimation").Add<CameraAnimation>();
    return rig;
}

BallBehaviour& BuildBall(Node& pitch) {
    BallBehaviour& ball = BallBehaviour::Create(pitch);
    ball._physics = ball.node().Add<RigidBody>();
    ball._physics->radius = BallBehaviour::Radius;
    // The end and height points are children of the pitch, not of the ball, so they stay put while
    // the ball flies.
    ball.endObj = pitch.AddChild("EndPoint");
    ball.heightObj = pitch.AddChild("HeightPoint").Add<SphereTrigger>();
    ball.heightObj->radius = ApexRadius;
    // Needs _physics, which is why the body is added before the trigger.
    ball.heightObj->watched = ball._physics;
    // Relies on BallBehaviour::Create having made a child named "Model"; the result is
    // dereferenced without a test.
    Node& model = *ball.node().FindChild("Model");
    model.Add<BallOverHair>();
    pitch.AddChild("BallShadow").Add<BallShadow>().model = model;

    Node& trail = ball.node().AddChild("Trail");
    trail.SetActive(false);
    auto& ribbon = trail.Add<TrailRenderer>();
    ribbon.time = 0.16f;
    // 1.6 radii is 80 percent of the ball's diameter, so the ribbon starts a little narrower than
    // the ball.
    ribbon.startWidth = BallBehaviour::Radius * 1.6f;
    ribbon.startColor = kit::White.WithAlpha(0.5f);
    ball.ballTrail = trail.Add<BallTrail>();
    return ball;
}

void BuildGameScene(Scene& scene) {
    Node& manager = scene.AddRoot("GameManager");
    auto& inspector = manager.Add<GameControllerInspector>();
    auto& input = manager.Add<InputController>();
    // When it wakes, GameManager adds the controller to this same node, beside the inspector and
    // the input.
    manager.Add<GameManager>();
    manager.Add<ScenaryController>();
    scene.AddRoot("AnimationController").Add<AnimationController>();
    inspector.cameraParent = BuildCamera(scene);

    Node& pitch = scene.AddRoot("Pitch");
    inspector.defaultPosition = pitch.AddChild("DefaultPosition");
    inspector.summonPosition = pitch.AddChild("SummonPosition");
    inspector.summonPosition->SetLocalPosition(SummonPosition);
    inspector.summonPosition->SetLocalEuler({0, SummonYaw, 0});
    inspector.winParticles = AddWeather(pitch, "WinParticles", Confetti);
    inspector.loseParticles = AddWeather(pitch, "LoseParticles", Drizzle);

    BallBehaviour& ball = BuildBall(pitch);
    // Hangs from the ball's node, so the fire travels with it, while the weather stays above the
    // pitch.
    inspector.m_comboFireParticle = AddParticles(ball.node(), "ComboFire", ComboFire).node();
    BuildHud(scene, inspector, input, ball);
    // Must follow BuildHud: TutorialHand is dereferenced here, and nothing earlier in this
    // function sets it.
    TutorialBehaviour::Create(scene, *inspector.TutorialHand);
}

// Constructed at program start, which makes the scene known by name. The name must match
// ShowOffActor::SCENE_NAME and the one the tournament passes to LoadingController.
const SceneRegistration registration{"GameScene", BuildGameScene};

} // namespace
} // namespace QovGameLogic
