/*
 * Renders small scenes into an offscreen window and reads single pixels back to check draw order,
 * shading, culling, snapshots and model views. Most tests hang unlit tiles and full-screen sheets
 * in the fixture's world, then call Seen, which steps the frames, captures the window and returns
 * one pixel. What was changed before Seen is therefore in the picture it judges. The Window tests
 * at the end build windows of their own and do without the fixture.
 */
#include "engine/core/screen_shape.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_view.h"
#include "engine/render/quality.h"
#include "engine/render/shapes.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/snapshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/window/window.h"
#include "support/frames.h"

namespace nd {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};

MeshRenderer& AddTile(Node& parent, Color color, Vec3 position, float side = 1) {
    // Unlit, so that a pixel of the tile equals its colour exactly and can be compared with
    // EXPECT_EQ.
    auto& tile = AddMesh(parent, "Tile", Share(Shapes::Quad(Vec2(side))), Material::Create(Shaders::Unlit, color));
    tile.node().SetLocalPosition(position);
    return tile;
}

/// Draws with real GL. The camera stands at the origin, over black.
class Drawing3D : public testing::Test {
protected:
    Drawing3D() { camera.background = Color::Black(); }

    Canvas& AddSheet(SpritePtr sprite, int order) {
        Node& node = Node::Create("Sheet");
        Canvas& canvas = AddCanvas(node, order);
        node.AddChild("Image", Place::Fill()).Add<Image>(std::move(sprite)).fit = ImageFit::Cover;
        return canvas;
    }

    Canvas& AddSheet(Color color, int order) { return AddSheet(Sprite::FromTexture("", Texture::Solid(color)), order); }

    /// At a place given in fractions from the bottom left.
    Color Seen(float x = 0.5f, float y = 0.5f) {
        testing_support::StepFrames();
        const TexturePtr frame = window.Capture();
        return frame->GetPixel(x * frame->Width(), y * frame->Height());
    }

    // Members are built from top to bottom, so the window exists before the world and its camera.
    Window window{{.width = 180, .height = 320, .offscreen = true}};
    Node& world = Node::Create("World");
    Camera& camera = AddMainCamera(world);
};

TEST_F(Drawing3D, CamerasAndCanvasesShareOneOrder) {
    AddTile(world, Red, {0, 0, 3});
    // Behind the red tile and on a layer of its own, so the main camera shows red while a camera
    // limited to layer 7 can show blue.
    AddTile(world, Blue, {0, 0, 5}).node().layer = 7;
    EXPECT_EQ(Seen(), Red);
    AddSheet(Green, 0);
    EXPECT_EQ(Seen(), Green);

    Camera& second = world.AddChild("Second").Add<Camera>();
    second.order = 1;
    // Clearing depth alone keeps the green sheet wherever this camera draws nothing, as the look
    // near the bottom edge confirms.
    second.clear = Camera::Clear::Depth;
    second.layerMask = Camera::LayerBit(7);
    EXPECT_EQ(Seen(), Blue);
    EXPECT_EQ(Seen(0.5f, 0.05f), Green);
}

TEST_F(Drawing3D, ACameraSpaceCanvasStandsAtItsPlane) {
    AddTile(world, Red, {0, 0, 3});
    Canvas& sheet = AddSheet(Green, 0);
    sheet.mode = Canvas::Mode::CameraSpace;
    // The red tile at 3 stands before the plane at 6, and the sheet shows around it. At 1 the
    // sheet covers the tile.
    sheet.planeDistance = 6;
    EXPECT_EQ(Seen(), Red);
    EXPECT_EQ(Seen(0.5f, 0.05f), Green);
    sheet.planeDistance = 1;
    EXPECT_EQ(Seen(), Green);
}

TEST_F(Drawing3D, ToonShadingHasTwoTonesInsideAnInkOutline) {
    const MaterialPtr toon = Material::Create(Shaders::Toon);
    toon->SetFloat("_Outline", 0.1f);
    AddMesh(world, "Ball", Share(Shapes::Ellipsoid({0, 0, 3}, Vec3(0.4f), 32, 16)), toon);
    camera.orthographic = true;
    camera.background = Green;
    // The three looks fall on the lit side of the ball, on its shaded side and on the outline just
    // above it.
    EXPECT_GT(Seen(0.4f, 0.55f).g, 0.95f);
    EXPECT_NEAR(Seen(0.55f, 0.35f).g, camera.lighting.shade.g, 0.01f);
    EXPECT_NEAR(Seen(0.5f, 0.725f).g, 0.055f, 0.01f);
    // The mesh and its outline: the camera resolves straight into the window.
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);

    toon->SetFloat("_Opacity", 0);
    EXPECT_EQ(Seen(), Green);
}

TEST_F(Drawing3D, WhatLiesOutOfSightCostsNoDrawCall) {
    AddTile(world, Red, {0, 0, 3});
    EXPECT_EQ(Seen(), Red);
    // Taken as a baseline, so the check does not depend on how many calls a frame needs besides
    // the tiles.
    const int drawCalls = Renderer::Stats().drawCalls;
    AddTile(world, Blue, {0, 0, -3});
    AddTile(world, Blue, {9, 0, 3});
    EXPECT_EQ(Seen(), Red);
    EXPECT_EQ(Renderer::Stats().drawCalls, drawCalls);

    // At rest the skinned tile lies far to the right; its bone brings it in front of the red one.
    Mesh arm = Shapes::Quad(Vec2(1)).Move({20, 0, 0});
    arm.bindPoses = {{"Shoulder"}};
    Node& shoulder = world.AddChild("Shoulder");
    auto& skin = world.AddChild("Arm").Add<SkinnedMeshRenderer>();
    skin.mesh = Share(arm);
    skin.material = Material::Create(Shaders::Unlit, Green);
    skin.BindBones(shoulder);
    EXPECT_EQ(Seen(), Red);
    // The vertices at x = 20 land at (0, 0, 2), before the red tile at 3. Culling by the mesh at
    // rest would leave the arm out here.
    shoulder.SetPosition({-20, 0, 2});
    EXPECT_EQ(Seen(), Green);
}

TEST_F(Drawing3D, ASnapshotIsBuiltOnceWhenSeenAndApartFromTheWorld) {
    int builds = 0;
    const auto build = [&](Node& root, Camera&) {
        ++builds;
        AddTile(root, Red, {0, 0.6f, 0}, 0.8f);
    };
    // Fills the main camera's sight. If the snapshot shared this world, blue would show behind its
    // red tile instead of the green sheet.
    AddTile(world, Blue, {0, 0, 1}, 10);
    AddSheet(Green, 0);
    // The picture has the shape of the window, 9 to 16, so Cover crops nothing and fractions of
    // the window are fractions of the snapshot.
    AddSheet(Snapshot("Tile", {90, 160}, build), 1);
    // Stepping does not draw, so the snapshot is still unbuilt; the capture inside Seen is what
    // first asks for it.
    testing_support::StepFrames(2);
    EXPECT_EQ(builds, 0);

    EXPECT_EQ(Seen(0.5f, 0.67f), Red);
    EXPECT_EQ(Seen(0.5f, 0.33f), Green);
    // The same request again must reuse the finished picture, which leaves the count at 1.
    AddSheet(Snapshot("Tile", {90, 160}, build), 2);
    EXPECT_EQ(Seen(0.5f, 0.67f), Red);
    EXPECT_EQ(builds, 1);
}

TEST_F(Drawing3D, AModelViewIsLiveAndTakesItsModelsWithIt) {
    Node& screen = AddCanvas(Node::Create("Screen")).node();
    auto& view = screen.AddChild("View", Place::TopLeft(0, 0, 400, 400)).Add<ModelView>();
    const Ref<MeshRenderer> tile = AddTile(view.Root(), Red, {0, 0, 1}, 2);
    // The screen is 1080 by 1920 points here, so this looks at 194 from the left and 192 from the
    // top, near the middle of the 400 by 400 view.
    EXPECT_EQ(Seen(0.18f, 0.9f), Red);
    EXPECT_EQ(Seen(), Color::Black());
    tile->material->SetColor(Blue);
    EXPECT_EQ(Seen(0.18f, 0.9f), Blue);

    screen.Destroy();
    testing_support::StepFrames(2);
    // The tile hangs below the view's root, so destroying the screen must empty this Ref as well.
    EXPECT_FALSE(tile);
}

TEST(Window, LaysTheCameraBetweenTheBarsAtEveryQuality) {
    // The widest shape that a screen takes stands in the middle, from x = 30 to x = 269.
    Window window{{.width = 300, .height = 320, .offscreen = true}};
    Node& world = Node::Create("World");
    AddMainCamera(world).background = Color::Black();
    AddTile(world, Red, {0, 0, 1}, 10);
    const int usual = Quality::Level();
    for (const int level : {0, 3, 5}) {
        Quality::SetLevel(level);
        testing_support::StepFrames();
        window.Draw();
        const TexturePtr frame = Renderer::ReadFrame({0, 0, 300, 320});
        for (const int x : {30, 150, 269}) EXPECT_EQ(frame->GetPixel(x, 160), Red) << level << " " << x;
        for (const int x : {29, 270}) EXPECT_NE(frame->GetPixel(x, 160), Red) << level << " " << x;
    }
    // The quality level and the screen shape are shared by the whole process, so they are put back
    // for the tests that follow.
    Quality::SetLevel(usual);
    ScreenShape::Fit({540, 960});
    world.Destroy();
}

TEST(Window, SaysInOneLineThatThereIsNoDisplay) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    // With WAYLAND_DISPLAY unset, Wayland still tries its default socket in the runtime directory,
    // so that has to lead nowhere too.
    setenv("XDG_RUNTIME_DIR", "/nonexistent", 1);
    setenv("SDL_KMSDRM_DEVICE_INDEX", "99", 1);
    EXPECT_THAT([] { Window window({}); }, testing::ThrowsMessage<WindowError>(testing::HasSubstr("no display")));
}

} // namespace
} // namespace nd
