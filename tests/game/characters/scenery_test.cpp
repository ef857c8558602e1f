#include "game/characters/locations/scenery.h"

#include "base/package.h"
#include "engine/render/camera.h"
#include "engine/window/window.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "support/frames.h"

namespace QovGameLogic {
namespace {

TEST(Scenery, LoadsByTheLocalHourAndFallsBackOnTheDefault) {
    const struct {
        const char* asked;
        int hour, minute;
        const char* scene;
    } cases[] = {{"Marrowquay", 18, 59, "Marrowquay"},
                 {"Marrowquay", 19, 0, "Marrowquay_Night"},
                 {"FranceStadelmoor", 5, 59, "FranceStadelmoor_Night"},
                 {"FranceStadelmoor", 6, 0, "FranceStadelmoor"},
                 {"MainMenu", 12, 0, "FranceTallowmere"},
                 {"../Atlantis", 23, 0, "FranceTallowmere_Night"}};
    auto& host = Node::CreatePersistent("Host").Add<Camera>();
    for (const auto& [asked, hour, minute, scene] : cases) {
        const TimeSpan zone = TimeSpan::FromHours(-3);
        WallClock::Freeze(DateTime(2030, 5, 5, hour, minute) - zone, zone);
        std::string active;
        host.StartRoutine(SceneShopController::LoadLocationScene(asked, [&] { active = Scenes::Active().Name(); }));
        testing_support::StepFrames(3);
        EXPECT_EQ(active, scene);
    }
}

TEST(Scenery, FillsTheViewWhereverTheMatchCameraTurns) {
    Window window({.width = 90, .height = 160, .offscreen = true});
    Node& root = Node::Create("Root");
    Camera& camera = AddMainCamera(root);
    camera.background = {0, 1, 0, 1};
    camera.fieldOfView = 88;
    camera.node().SetPosition({0, 2, -4.6f});
    // Every place of the content, so that a new one needs a scenery of its own.
    const Json places = Package::ReadJson("locations.json");
    for (const Json& place : places.Items()) {
        const std::string id = place["id"].Text();
        for (const TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night}) {
            ASSERT_TRUE(SceneLocationItem::Load(id));
            Node& scenery = Scenery::Add(root, id, time);
            for (const float yaw : {-35.0f, 0.0f, 35.0f}) {
                camera.node().SetEuler({7, yaw, 0});
                const TexturePtr frame = window.Capture();
                int holes = 0;
                for (int i = 0; i < 90 * 160; ++i) holes += frame->GetPixel(i % 90, i / 90) == camera.background;
                EXPECT_EQ(holes, 0) << id << " at " << yaw;
            }
            EXPECT_LE(Renderer::Stats().drawCalls, 4);
            EXPECT_LT(Renderer::Stats().triangles, 12'000);
            scenery.SetActive(false);
        }
    }
}

} // namespace
} // namespace QovGameLogic
