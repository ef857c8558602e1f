#include "game/characters/locations/scenery.h"

#include "base/package.h"
#include "engine/render/camera.h"
#include "engine/window/window.h"
#include "game/characters/locations/scene_shop_controller.h"
#include "game/characters/locations/scenery/rooftop_ventilator.h"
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

// A fan of the rooftop's ventilator reads as a fan: its blades turn one way, with no point symmetry, where four
// straight spokes drew a star that read, half off a wide screen's side behind the results, as the winner's token.
TEST(Scenery, TheRooftopsFansHaveNoStarsSymmetry) {
    using Ventilator = RooftopVentilator;
    constexpr int Side = 96;
    // From this far in front the camera's view upright spans this many metres, round a fan's iron disc and a little
    // more.
    constexpr float Away = 1, Span = 0.9f;
    // In pixels from the hub: the iron disc's radius, and a little short of the blades' tips inside the grille.
    constexpr float Disc = Ventilator::Disc / Span * Side, Blades = (Ventilator::BladeReach - 0.02f) / Span * Side;
    Window window({.width = Side, .height = Side, .offscreen = true});
    Node& root = Node::Create("Root");
    Camera& camera = AddMainCamera(root);
    camera.fieldOfView = glm::degrees(2 * std::atan(Span / 2 / Away));
    ASSERT_TRUE(SceneLocationItem::Load("FranceTallowmere"));
    Scenery::Add(root, "FranceTallowmere", TimeOfDay::Day);
    const auto light = [](Color colour) { return colour.r + colour.g + colour.b; };
    for (const float fan : Ventilator::Fans) {
        const float x = Ventilator::Left + fan;
        camera.node().SetPosition({x, Ventilator::FansHeight, Ventilator::Front - Away});
        camera.node().SetEuler({0, 0, 0});
        const TexturePtr frame = window.Capture();
        // The blades are light on the iron behind them, which lies as evenly round the hub as the blades do: a turn of
        // a third or of a quarter leaves its middle where the hub is.
        float darkest = 3, lightest = 0;
        for (int y = 0; y < Side; ++y) {
            for (int across = 0; across < Side; ++across) {
                darkest = std::min(darkest, light(frame->GetPixel(across, y)));
                lightest = std::max(lightest, light(frame->GetPixel(across, y)));
            }
        }
        ASSERT_GT(lightest - darkest, 0.3f) << "no blade on iron at " << x;
        const float middle = (darkest + lightest) / 2;
        const auto isBlade = [&](int across, int y) {
            return across < 0 || y < 0 || across >= Side || y >= Side || light(frame->GetPixel(across, y)) > middle;
        };
        // Found by its iron: the dark pixels of the disc round where it is thought to stand, again and again, from the
        // middle of the picture, which the camera's lens may draw off its axis.
        Vec2 hub{Side / 2.0f};
        for (int round = 0; round < 8; ++round) {
            Vec2 sum{0};
            int iron = 0;
            for (int y = 0; y < Side; ++y) {
                for (int across = 0; across < Side; ++across) {
                    if (isBlade(across, y) || glm::distance(Vec2{across, y}, hub) > Disc) continue;
                    sum += Vec2{across, y};
                    ++iron;
                }
            }
            ASSERT_GT(iron, 0) << "no fan at " << x;
            hub = sum / static_cast<float>(iron);
        }
        // Of the pixels round the hub as far as the blades reach, the share that are blade where the one half a turn
        // round it is iron, or the other way round.
        int inside = 0, unlike = 0;
        for (int y = 0; y < Side; ++y) {
            for (int across = 0; across < Side; ++across) {
                const Vec2 off = Vec2{across, y} - hub;
                if (glm::length(off) > Blades) continue;
                const Vec2 turned = glm::round(hub - off);
                ++inside;
                unlike += isBlade(across, y) != isBlade(static_cast<int>(turned.x), static_cast<int>(turned.y));
            }
        }
        EXPECT_GT(static_cast<float>(unlike) / inside, 0.2f)
            << "the fan at " << x << " looks the same turned half round";
    }
}

} // namespace
} // namespace QovGameLogic
