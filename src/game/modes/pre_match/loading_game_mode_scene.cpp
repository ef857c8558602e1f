/*
 * Builds the scene in which a match is prepared: a loading display, a panel for looking through
 * the player's stars, and a camera. The component is created first, because both screen builders
 * store the nodes they make in its references.
 */
#include "engine/render/camera.h"
#include "game/kit/kit.h"
#include "game/modes/pre_match/loading_game_mode.h"

namespace QovGameLogic {
namespace {

void BuildLoadingDisplay(Scene& scene, LoadingGameMode& loading) {
    Node& hud = kit::Screen(scene, {.name = "HUD", .backdrop = kit::Backdrop::Skyline});
    loading.HUD = hud;
    kit::Glow(hud, {.place = Place::Centre(0, -120, 760, 760), .color = kit::Sun.WithAlpha(0.5f)});
    loading.loadingIcon =
        kit::Picture(hud,
                     {.name = "LoadingIcon", .place = Place::Centre(0, -120, 280, 280), .sprite = kit::BallSprite()})
            .node();
    kit::Pulse(kit::Title(hud, {.place = Place::Centre(0, 140, 900, 120), .key = "PreMatchGetReady"}).node());
}

void BuildSelectionScreen(Scene& scene, LoadingGameMode& loading) {
    Node& screen = kit::Screen(scene, {.name = "SelectionScreen", .backdrop = kit::Backdrop::None});
    loading.SelectionScreen = screen;
    loading.playerName =
        kit::Title(screen, {.name = "StarName", .place = Place::Top(200, 900, 120), .personsName = true});
    loading.quantityActors = kit::Number(screen, {.name = "StarCount", .place = Place::Bottom(200, 400, 80)});
    // Both arrows go through ShowActor, one with the current index less one, the other with it
    // plus one: from index 2 they ask for 1 and 3.
    kit::IconButton(screen, {.name = "PreviousButton",
                             .place = Place::Left(kit::Margin, 120, 126),
                             .icon = "chevron-left",
                             .onClick = Bind(loading, &LoadingGameMode::SelectPreviousActor)});
    kit::IconButton(screen, {.name = "NextButton",
                             .place = Place::Right(kit::Margin, 120, 126),
                             .icon = "chevron-right",
                             .onClick = Bind(loading, &LoadingGameMode::SelectNextActor)});
    // The panel starts hidden. The star position below is a root of its own, so it stays active
    // while the panel is not.
    screen.SetActive(false);
    loading.playerPosition = scene.AddRoot("StarPosition");
}

void BuildLoadingGameMode(Scene& scene) {
    auto& loading = scene.AddRoot("LoadingGameMode").Add<LoadingGameMode>();
    // Over a distance of 3.2 the aim drops by 0.35, so the camera looks down by about 6 degrees.
    AddMainCamera(scene.AddRoot("CameraParent")).Aim({0, 1.3f, 3.2f}, {0, 0.95f, 0});
    BuildLoadingDisplay(scene, loading);
    BuildSelectionScreen(scene, loading);
}

const SceneRegistration registration{LoadingGameMode::SceneName, BuildLoadingGameMode};

} // namespace
} // namespace QovGameLogic
