/*
 * Builds the scene where a new player creates a character, and registers the builder under the
 * scene's name. The stage comes first, then the screen with its CharacterCreation component, and
 * then the controls, which need that component: BuildPanel stores the name input and two
 * interchangeable nodes in its fields, and the confirm button calls back into it.
 */
#include "engine/render/camera.h"
#include "game/characters/creation/character_creation.h"
#include "game/characters/locations/scenery.h"
#include "game/characters/shop/look_controls.h"
#include "game/characters/shop/shop_camera.h"
#include "game/kit/kit.h"
#include "game/ui/camera/camera_controller.h"

namespace QovGameLogic {
namespace {

/// More than a name may have, so that one which is too long gets an answer and is not cut short unnoticed.
constexpr int LongestInput = 40;
constexpr float PanelBottom = 210, PanelHeight = 450, Inset = 32;

void BuildStage(Scene& scene) {
    Node& stage = scene.AddRoot("Stage");
    Scenery::AddMenuBackdrop(stage);
    // PresentCharacter sends the view to ShopCamera::Base, so the stage gets the shop's anchors as
    // well as a CameraController.
    ShopCamera::AddAnchors(stage);
    Node& camera = AddMainCamera(stage).node();
    camera.SetPosition({0, 1.5f, -5});
    camera.SetEuler({8, 0, 0});
    camera.Add<CameraController>();
}

void BuildPanel(Node& screen, CharacterCreation& creation) {
    Node& panel = kit::Panel(screen, {.place = Place::BottomBand(PanelBottom, PanelHeight, kit::Margin)});
    kit::Enter(panel, kit::Entrance::Rise);
    const Placement upper = Place::TopBand(Inset, LookControls::Height, Inset);
    creation.changeCharacterPanel = LookControls::Create(panel, upper, creation).node();
    // The title takes the same place as the look controls, as only one of them shows at a time. It
    // starts hidden, and HandleSpectableMode swaps the two.
    creation.WhatsYourNameObj = kit::Title(panel, {.place = upper, .key = "WhatsYourName"}).node();
    creation.WhatsYourNameObj->SetActive(false);

    creation.initialSettingsNameInput = kit::TextInput(panel, {.name = "NameInput",
                                                               .place = Place::BottomBand(Inset - 2, 100, Inset),
                                                               .hintKey = "CreationNameHint",
                                                               .characterLimit = LongestInput});
    kit::Icon(creation.initialSettingsNameInput->node(),
              {.place = Place::Right(28, 52, 52), .icon = "pencil", .color = kit::Mute});
}

void BuildCharacterCreation(Scene& scene) {
    BuildStage(scene);
    Node& screen = kit::Screen(scene, {.backdrop = kit::Backdrop::None});
    auto& creation = screen.Add<CharacterCreation>();
    // The panel's upper edge is at 210 + 450 = 660. The turntable's area stops there, and the
    // shade goes 60 higher, to 720.
    LookControls::AddShade(screen, PanelBottom + PanelHeight + 60);
    LookControls::AddTurntable(screen, Place::Fill(0, 0, 0, PanelBottom + PanelHeight));
    kit::Enter(kit::Banner(screen, {.place = Place::Top(80, 0, 124), .key = "CreationTitle"}).node(),
               kit::Entrance::Drop);
    BuildPanel(screen, creation);
    kit::Pulse(kit::Button(screen, {.name = "ConfirmButton",
                                    .place = Place::Bottom(40, 660, 146),
                                    .key = "CreationConfirm",
                                    .icon = "check",
                                    .onClick = Bind(creation, &CharacterCreation::CloseInitialSettingScreen)})
                   .node());
}

// Constructed during static initialization, this makes the scene known by its name without a call
// from this code.
const SceneRegistration registration{CharacterCreation::SceneName, BuildCharacterCreation};

} // namespace
} // namespace QovGameLogic
