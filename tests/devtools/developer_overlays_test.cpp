/*
 * Checks the developer overlays: stroke statistics, behaviours that act from an opened scene, bone
 * drawing, the light ramp's export and the lookup of localized texts. The stroke, ramp and text
 * tests work on objects and statics directly. The two fixture tests run the game and advance
 * frames, because their components act when enabled or as frames pass.
 */
#include "devtools/overlays/data_test_behaviour.h"
#include "devtools/overlays/draw_bones.h"
#include "devtools/overlays/head_animation_tester.h"
#include "devtools/overlays/light_color_ramp.h"
#include "devtools/overlays/lines.h"
#include "devtools/overlays/string_extensions.h"
#include "devtools/overlays/test_spawn_particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/characters/animation/head_behaviour.h"
#include "game/ui/localization/localization_manager.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace QovGameLogic {
namespace {

using DeveloperOverlaysTest = GameTest;

/// The coins fly on a canvas of their own under the root of the tests.
int ParticleCanvases(const Node& root) {
    // Counts direct children alone, so callers must pass the node under which the canvases hang,
    // here the parent of the spawner.
    return static_cast<int>(
        std::ranges::count_if(root.Children(), [](const Node* child) { return child->name == "ParticleCanvas"; }));
}

TEST(Lines, TheStatsOfAStrokeRoundItsCentre) {
    lines overlay;
    overlay.lineList = {{0, 0}};
    overlay.ComputeStats();
    EXPECT_EQ(lines::vRadius, Vec2{0}) << "one point is no stroke";

    // The centre is the mean of the points: x is 4/4 = 1 and y is 5/4 = 1.25. Its nearest point is
    // (2, 2) at 1.25 and its farthest (0, 3) at about 2.02, so vRadius holds the smallest distance
    // in x and the largest in y.
    overlay.lineList = {{0, 0}, {2, 0}, {2, 2}, {0, 3}};
    overlay.ComputeStats();
    EXPECT_FLOAT_EQ(lines::vCenter.x, 1);
    EXPECT_FLOAT_EQ(lines::vCenter.y, 1.25f);
    EXPECT_FLOAT_EQ(lines::vRadius.x, std::hypot(1.0f, 0.75f));
    EXPECT_FLOAT_EQ(lines::vRadius.y, std::hypot(1.0f, 1.75f));
    // Seen from the centre, the way from the first point to the last turns through about 248
    // degrees. The stroke is not closed, so it stays below a full turn.
    EXPECT_GT(lines::fAngle, 180);
    EXPECT_LT(lines::fAngle, 360);

    std::ranges::reverse(overlay.lineList);
    overlay.ComputeStats();
    EXPECT_LT(lines::fAngle, -180) << "the other way round turns the other way";
}

TEST_F(DeveloperOverlaysTest, TheTestBehavioursActWhereTheSceneIsOpened) {
    Start();
    platform::Preferences::SetInt("NEWSTARVERSION", 1);
    Open("MainMenu", LoadMode::Single);
    HeadBehaviour::followTarget = false;
    Open("DeveloperOverlays");
    EXPECT_TRUE(HeadBehaviour::followTarget);
    // Cleared once more, so that the true expected after the step can only come from that frame.
    HeadBehaviour::followTarget = false;
    driver.Step();
    EXPECT_TRUE(HeadBehaviour::followTarget) << "it overrides every frame";

    const DataTestBehaviour& data = *FindComponent<DataTestBehaviour>();
    EXPECT_EQ(data.readX, 1);
    EXPECT_EQ(data.readY, 2);

    Node& coins = FindComponent<TestSpawnParticles>()->node();
    driver.Wait(0.2f);
    EXPECT_EQ(ParticleCanvases(*coins.Parent()), 1);
    // Switching the node off and on enables the component anew. The first canvas is still there
    // after the wait, which makes two.
    coins.SetActive(false);
    coins.SetActive(true);
    driver.Wait(0.2f);
    EXPECT_EQ(ParticleCanvases(*coins.Parent()), 2) << "each enabling flies coins again";

    driver.Tap("PlayButton");
}

TEST_F(DeveloperOverlaysTest, DrawBonesTracesASkeletonOrTakesItselfAway) {
    Launch({.firstScene = Stage});
    Node& figure = Node::Create("Figure");
    Node& hips = figure.AddChild("Hips");
    Node& spine = hips.AddChild("Spine");
    spine.SetPosition({0, 1, 0});
    auto& skin = figure.AddChild("Body").Add<SkinnedMeshRenderer>();
    skin.bones = {hips, spine};
    DrawBones& bones = figure.Add<DrawBones>();
    Node& bare = Node::Create("Bare");
    bare.Add<DrawBones>();
    driver.Step();
    driver.Step();

    // Each bone gives one segment from itself to its parent: the hips to the figure, and the spine
    // at height 1 to the hips at 0.
    ASSERT_EQ(bones.Segments().size(), 2u) << "the hips hang from the figure";
    EXPECT_EQ(bones.Segments()[1].from, (Vec3{0, 1, 0}));
    EXPECT_EQ(bones.Segments()[1].to, Vec3{0});
    // The bare node has no skinned mesh to trace, so its component removes itself. The log must
    // say so exactly once, as the figure keeps its own.
    EXPECT_FALSE(bare.Get<DrawBones>());
    const std::vector<std::string> lines = Log::Recent();
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return line.ends_with("script removed"); }),
              1);
}

TEST(LightColorRamp, ExportsWhatItReadsAndStartsEmptyWithoutAFile) {
    // Filled beforehand, so that the empty list afterwards shows that loading replaces the old
    // content even when there is no file.
    LightColorRampTool::rampController.rampConfigList = {RampConfig{"MainMenu"}};
    LightColorRampTool::LoadConfigSettings();
    EXPECT_TRUE(LightColorRampTool::rampController.rampConfigList.empty());

    LightColorRampConfigurations ramps;
    ramps.rampConfigList.emplace_back("GameScene");
    ramps.rampConfigList[0].gradient.AddKey(Color{1, 0, 0, 1}, 0.5f);
    const std::string text = ramps.Export();
    EXPECT_NE(text.find("\n  \"rampConfigList\""), std::string::npos) << text;
    const auto read = ParseRecord<LightColorRampConfigurations>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->rampConfigList.at(0).sceneName, "GameScene");
    // The intensity was not set above, so 0.5 is what a new ramp starts with; of the three keys
    // below, one was added here.
    EXPECT_FLOAT_EQ(read->rampConfigList[0].intensity, 0.5f);
    EXPECT_EQ(read->rampConfigList[0].gradient.NumKeys(), 3);
}

TEST(StringExtensions, LocalizeGivesTheTextOfTheKey) {
    LocalizationManager::Initialize("en");
    EXPECT_EQ(StringExtensions::Localize("YesAlert"), "Yes");
}

} // namespace
} // namespace QovGameLogic
