/*
 * Checks the geometry behind the picture without looking at pixels: mesh volumes, skinning,
 * culling, camera projection, screen shapes, particles, trails and PNG coding. Expected values are
 * worked out by hand from the inputs, and points are compared through IsNear. Tests that need
 * another screen hold a ShapedScreen in a block, so that one shape ends before the next begins.
 * Things that live in time are advanced with StepFrames and StepSeconds.
 */
#include "engine/core/screen_shape.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/window/window.h"
#include "support/frames.h"
#include "support/screen_shapes.h"

namespace nd {
namespace {

using testing_support::ShapedScreen;
using testing_support::StepFrames;
using testing_support::StepSeconds;

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

/// Negative for a mesh that is inside out.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
        // Signed volume of the tetrahedron between the triangle and the origin. The sum is the
        // volume of the mesh wherever it stands, but only if it is closed: a missing or flipped
        // face shifts the result.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(Shapes, AreClosedAndFaceOutwards) {
    // The mirrored box must still give +6, so Scale has to turn the triangles round when it flips
    // an axis. The cone is Pi * 1 * 3 / 3 and the flat tube Pi * 0.25 * 4. The last tube is 5
    // long, as 3 and 4 are the sides of a right angle, and its round ends add a whole sphere of
    // radius 0.5, Pi / 6.
    const std::pair<Mesh, float> cases[] = {
        {Shapes::Box({1, 2, 3}, {1, 2, 3}), 6},
        {Shapes::Box({1, 2, 3}, {1, 2, 3}).Scale({-1, 1, 1}), 6},
        {Shapes::Ellipsoid({0, 5, 0}, {1, 2, 1}, 48, 32), 8 * Pi / 3},
        {Shapes::Lathe({{0, 0}, {1, 0}, {0, 3}}, 48), Pi},
        {Shapes::TaperedTube({1, 1, 0}, {1, 1, 4}, 0.5f, 0.5f, 48, Shapes::TubeEnds::Flat), Pi},
        {Shapes::TaperedTube({0, 0, 0}, {3, 4, 0}, 0.5f, 0.5f, 48), Pi * 1.25f + Pi / 6}};
    // Flat facets cut a little off round shapes: 48 sides enclose about 0.3 % less than the
    // circle.
    for (const auto& [mesh, volume] : cases) EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
}

TEST(SkinnedMeshRenderer, FollowsBonesByNameAndBlendShapesByWeight) {
    Mesh still, arm;
    still.AddVertex({.position = {0, 0, 1}});
    still.bindPoses = {{"Tail"}};
    arm.AddVertex({.position = {2, 0, 0}});
    arm.bindPoses = {{"Elbow", glm::translate(Mat4(1), {-1, 0, 0})}};
    arm.blendShapes = {{"Reach", {{1, 0, 0}}}};

    Node& root = Node::Create("Root");
    Node& elbow = root.AddChild("Elbow");
    elbow.SetLocalPosition({1, 0, 0});
    elbow.SetLocalEuler({0, 0, 90});
    root.SetPosition({0, 10, 0});
    auto& skin = root.AddChild("Skin").Add<SkinnedMeshRenderer>();
    // Append has to renumber the arm's bone and keep its blend shape off the first vertex, which
    // is expected to stay where it was.
    skin.mesh = Share(still.Append(arm));
    // No bones are bound yet, so the vertex just follows the renderer's node: (2, 0, 0) raised by
    // 10.
    EXPECT_THAT(skin.PosedPositions()[1], IsNear(Vec3(2, 10, 0)));

    // The skeleton has no tail, which must not shift the elbow into its place.
    skin.BindBones(root);
    skin.SetBlendShapeWeight(0, 50);
    // Half of the blend shape moves x from 2 to 2.5, the bind pose takes 1 off, and the quarter
    // turn makes it (0, 1.5, 0). The elbow at (1, 10, 0) brings it to (1, 11.5, 0). The vertex of
    // the missing tail keeps to the renderer's node.
    EXPECT_THAT(skin.PosedPositions(), testing::ElementsAre(IsNear(Vec3(0, 10, 1)), IsNear(Vec3(1, 11.5f, 0))));
}

/// A camera at the origin looks along +z, and an arm at rest lies out of its sight to the right.
class Culling : public testing::Test {
protected:
    Culling() {
        Mesh arm = Shapes::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f});
        // Each vertex hangs wholly on the first bone. The weights must add up to one for the posed
        // mesh to have a known box.
        for (Vertex& vertex : arm.vertices) vertex.weights = {1, 0, 0, 0};
        arm.Move({20, 0, 5});
        arm.bindPoses = {{"Shoulder"}};
        skin.mesh = Share(arm);
        skin.BindBones(shoulder);
    }

    bool Seen(Drawable& drawable, float growth = 0) {
        const View view = camera.GetView();
        // The view is taken afresh for each call, so moves made since the last one count. The
        // drawable must have something to draw, as its item is used without a test.
        return MayBeSeen(*drawable.ItemFor(view), view.projection * view.worldToView, growth);
    }

    Node& world = Node::Create("World");
    Camera& camera = AddMainCamera(world);
    Node& shoulder = world.AddChild("Shoulder");
    SkinnedMeshRenderer& skin = world.AddChild("Skin").Add<SkinnedMeshRenderer>();
};

TEST_F(Culling, LeavesOutOnlyWhatLiesWhollyOutOfSight) {
    MeshRenderer& tile = AddMesh(world, "Tile", Share(Shapes::Quad(Vec2(1))), nullptr);
    // The tile at x = 1.2 has its centre near the edge of sight but reaches in to 0.7. The last
    // one lies beyond the far plane.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 3}, true},  {{1.2f, 0, 3}, true}, {{0, 0, -3}, false},
                                            {{9, 0, 3}, false}, {{0, -9, 3}, false},  {{0, 0, 400}, false}};
    for (const auto& [place, seen] : places) {
        tile.node().SetPosition(place);
        EXPECT_EQ(Seen(tile), seen) << place.x << " " << place.y << " " << place.z;
    }
    // An outline stands out of the mesh, and may reach into sight when the mesh does not.
    tile.node().SetPosition({2.3f, 0, 5});
    EXPECT_FALSE(Seen(tile));
    // The near edge of the tile is at x = 1.8, out of sight at a depth of 5; grown by 0.5 it
    // reaches 1.3.
    EXPECT_TRUE(Seen(tile, 0.5f));
}

TEST_F(Culling, FollowsTheBonesOfAPosedMesh) {
    EXPECT_FALSE(Seen(skin));
    // Brings the arm from (20, 0, 5) to (0, 0, 5), straight ahead. The half turn below then puts
    // it at (-40, 0, -5).
    shoulder.SetPosition({-20, 0, 0});
    EXPECT_TRUE(Seen(skin));
    // Turned half round, the arm lies behind the camera.
    shoulder.SetEuler({0, 180, 0});
    EXPECT_FALSE(Seen(skin));

    // Weights that do not add up to one leave the posed mesh without a known box.
    Mesh loose = *skin.mesh;
    // A copy is changed, so the shared mesh stays as it was. The arm is still behind the camera,
    // so being seen can only come from the unknown box.
    loose.vertices[0].weights = {0.5f, 0, 0, 0};
    skin.mesh = Share(loose);
    EXPECT_TRUE(Seen(skin));
}

TEST(Camera, AgreesWithItsOwnProjection) {
    Camera& camera = AddMainCamera(Node::Create("Rig"));
    camera.Aim({1, 2, 5}, {0, 1, 0});
    const Vec3 point{0.4f, 1.5f, -1};
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const View view = camera.GetView();
        const Vec4 clip = view.projection * view.worldToView * Vec4(point, 1);
        const Vec3 screen = camera.WorldToScreen(point);
        // Clip space runs from -1 to 1, so adding one and multiplying by half the screen gives
        // points on a screen of 1080 by 1920.
        EXPECT_THAT(Vec2(screen), IsNear((Vec2(clip) / clip.w + 1.0f) * Vec2(540, 960)));
        EXPECT_THAT(camera.ScreenToWorld(screen, screen.z), IsNear(point));
        const Ray ray = camera.ScreenToRay(screen);
        // Reaches the point only if the direction has a length of one.
        EXPECT_THAT(ray.origin + ray.direction * glm::distance(ray.origin, point), IsNear(point));
    }
}

TEST(ScreenShape, GrowsOnOneSideOnlyAndKeepsBarsBeyondItsRange) {
    struct Case {
        glm::ivec2 window;
        Vec2 screen;
        PixelArea shown;
    };
    // A taller window keeps 1080 points across and grows up to 2520 high; a wider one keeps 1920
    // in height and grows up to 1440 across. Beyond that come bars: 1000x960 shows 960 * 3 / 4 =
    // 720 pixels across with 140 on either side, and 540x2000 shows 540 * 2520 / 1080 = 1260 in
    // height with 370 above and below.
    const Case cases[] = {
        {{540, 960}, {1080, 1920}, {0, 0, 540, 960}},     {{1080, 2340}, {1080, 2340}, {0, 0, 1080, 2340}},
        {{1536, 2048}, {1440, 1920}, {0, 0, 1536, 2048}}, {{900, 2100}, {1080, 2520}, {0, 0, 900, 2100}},
        {{1000, 960}, {1440, 1920}, {140, 0, 720, 960}},  {{540, 2000}, {1080, 2520}, {0, 370, 540, 1260}},
    };
    for (const auto& [window, screen, shown] : cases) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        EXPECT_THAT(ScreenShape::SizeFor(window), IsNear(screen));
        EXPECT_EQ(ScreenShape::AreaIn(window), shown);
        // Window positions count down from the top and screen points up from the bottom, so the
        // lower left corner of the shown area is the screen's origin.
        EXPECT_THAT(WindowToScreen({shown.x, window.y - shown.y}, window), IsNear(Vec2(0, 0)));
        EXPECT_THAT(WindowToScreen({shown.x + shown.width, shown.y}, window), IsNear(screen));
    }
    EXPECT_THAT(ScreenShape::SizeFor({0, 0}), IsNear(Vec2(1080, 1920))) << "a window not yet shown";
    EXPECT_GT(ScreenShape::AreaIn({0, 0}).width, 0);
}

TEST(ScreenShape, SafeInsetsAreInPointsAndABarTakesTheirPlace) {
    {
        const ShapedScreen notched{{540, 1170}, {.top = 60, .bottom = 20}};
        // 540 pixels carry 1080 points, so 60 pixels are 120 points. At 1080 pixels the same inset
        // is 60.
        EXPECT_FLOAT_EQ(ScreenShape::Safe().top, 120);
        EXPECT_FLOAT_EQ(ScreenShape::Safe().bottom, 40);
        ScreenShape::Fit({1080, 2340});
        EXPECT_FLOAT_EQ(ScreenShape::Safe().top, 60) << "the insets stay in pixels when the window changes";
    }
    const ShapedScreen barred{{540, 2000}, {.top = 400, .bottom = 100}};
    // The bar of 370 pixels takes up most of the inset of 400, and the 30 left over are 60 points.
    // At the bottom the bar is larger than the inset, which must give zero and not a negative
    // number.
    EXPECT_FLOAT_EQ(ScreenShape::Safe().top, 60);
    EXPECT_FLOAT_EQ(ScreenShape::Safe().bottom, 0);
}

TEST(ScreenShape, ACameraSeesAsWideOnATallerScreenAndAPictureAsItWas) {
    const Ref<Node> node = Node::Create("Camera");
    Camera& camera = node->Add<Camera>();
    // The point at the right edge of sight, 10 away, for the shape that the game is drawn for. It
    // is fixed before the screen changes.
    const Vec3 edge{camera.ViewHeightAt(10) * ScreenShape::DrawnAspect / 2, 0, 10};
    const float drawnHeight = camera.ViewHeightAt(10);
    {
        const ShapedScreen tall{{1080, 2340}};
        EXPECT_NEAR(camera.WorldToScreen(edge).x, 1080, 0.5f);
        // The width in sight stays, so the height grows with the screen, by 2340 / 1920.
        EXPECT_NEAR(camera.ViewHeightAt(10), drawnHeight * 2340 / 1920, 0.01f);
        const View view = camera.GetView();
        const Vec4 clip = view.projection * view.worldToView * Vec4(edge, 1);
        EXPECT_NEAR(clip.x / clip.w, 1, 1e-3f);

        camera.aspect = 0.5f;
        EXPECT_FLOAT_EQ(camera.ViewHeightAt(10), drawnHeight);
        // Zero lets the camera follow the screen again, which the wide case below relies on.
        camera.aspect = 0;
    }
    const ShapedScreen wide{{1536, 2048}};
    EXPECT_FLOAT_EQ(camera.ViewHeightAt(10), drawnHeight);
    // The screen is 1440 across here, and the old edge stays 540 points from its middle at 720.
    EXPECT_NEAR(camera.WorldToScreen(edge).x, 720 + 540, 0.5f);
}

TEST(ParticleSystem, BurstsOnceAndTakesItsNodeAway) {
    const Ref<Node> node = Node::Create("Sparks");
    auto& sparks = node->Add<ParticleSystem>();
    sparks.settings = {.burst = 12, .destroyWhenDone = true, .lifetime = {0.5f, 0.5f}};
    StepSeconds(0.4f);
    EXPECT_EQ(sparks.ParticleCount(), 12);
    StepSeconds(0.2f);
    // The system goes with its node, so the sparks reference must not be used from here on; the
    // Ref tells safely.
    EXPECT_FALSE(node);
}

TEST(ParticleSystem, LoopsAtItsRateUntilStopped) {
    auto& smoke = Node::Create("Smoke").Add<ParticleSystem>();
    smoke.settings = {.rate = 20, .loop = true, .lifetime = {1, 1}};
    StepSeconds(3);
    // Twenty a second, each living one second, settle at 20 alive. Three seconds are well past the
    // time it takes to fill up.
    EXPECT_NEAR(smoke.ParticleCount(), 20, 1);
    smoke.Stop();
    // Stopping ends the emission, but the last particles live on for up to a second, and the
    // system plays until they are gone.
    StepSeconds(1.1f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST(TrailRenderer, ForgetsItsPath) {
    Node& node = Node::Create("Comet");
    auto& trail = node.Add<TrailRenderer>();
    for (int i = 0; i < 5; ++i) {
        node.SetPosition({i, 0, 1});
        StepFrames();
    }
    // Five positions make four segments of two triangles each.
    EXPECT_EQ(trail.ItemFor({})->mesh->TriangleCount(), 8);
    StepSeconds(trail.time + 0.1f);
    EXPECT_FALSE(trail.ItemFor({}));
}

TEST(Texture, SurvivesPngAndRefusesRubbish) {
    const TexturePtr texture = Texture::Create({.width = 2, .height = 3});
    texture->SetPixel(1, 0, {1, 0, 0, 1});
    const std::string file = texture->EncodePng();
    EXPECT_EQ(Texture::Decode(file)->GetPixel(1, 0), (Color{1, 0, 0, 1}));
    // Rows 0 and 2 would change places if coding turned the picture upside down, so both are
    // looked at.
    EXPECT_EQ(Texture::Decode(file)->GetPixel(1, 2), Color::Clear());
    // The PNG signature and header take 33 bytes, so this cut leaves a valid header with its image
    // data broken off.
    EXPECT_FALSE(Texture::Decode(file.substr(0, 40)));
    EXPECT_FALSE(Texture::Decode("no picture"));
}

} // namespace
} // namespace nd
