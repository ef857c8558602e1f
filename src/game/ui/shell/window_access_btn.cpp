/*
 * Switches a window on or off when its button is clicked, and adjusts what surrounds it: the
 * tagged group, the character and its light, and the distance of the menu's canvas.
 */
#include "game/ui/shell/window_access_btn.h"

#include "engine/ui/canvas.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/shell/back_key.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {
namespace {

// In metres from the camera: the menu stands behind the character, and an open window before it.
constexpr float MenuPlane = 6, WindowPlane = 1;

} // namespace

void WindowAccessBTN::Wake() {
    if (!hud) hud = node().GetInParents<Canvas>();
    if (isBackButton) AddBackKey(*this);
}

void WindowAccessBTN::OnClick() {
    // Comes before the window is shown, because the window may carry the group's tag itself and
    // would then be hidden again.
    CloseGroup();
    if (!window) FindWindow();
    CosmeticCharacterSettings::SetLightColorRamp(alternativeWindow);
    SoundManager::instance()->PlaySound(isBackButton ? "ui_return" : "ui_select");
    // The kind of button decides the distance, not `opening`: 6 for a back button, 1 for others.
    if (hud) hud->planeDistance = isBackButton ? MenuPlane : WindowPlane;
    // Sound, light and distance have changed by now even without a window; only the switch and the
    // analytics event need one.
    if (!window) return;
    window->SetActive(opening);
    AnalyticsController::CustomEvent("ui", "userInteraction", {{"buttonID", window->name}});
}

void WindowAccessBTN::CallStoreSession(unsigned session) {
    AppMainMenu::CallStoreSession(session);
}

void WindowAccessBTN::CloseGroup() const {
    if (!windowGroupTag.empty()) {
        for (Node* member : FindAllTagged(windowGroupTag)) member->SetActive(false);
    }
    if (canChangeCharacter) AppMainMenu::ShowCharacter(!removeCharacter);
}

// Searches active canvases only. The loop does not stop at a match, so the last one found wins,
// and it is kept for later clicks.
void WindowAccessBTN::FindWindow() {
    for (const Canvas* canvas : Instances<Canvas>::Active()) {
        if (Node* found = canvas->node().FindDescendant(alternativeWindow)) window = found;
    }
}

} // namespace QovGameLogic
