/*
 * Keeps the status bar in step with GameSettings. The static calls find the loaded bar by its
 * component; Refresh leads to UpdateData, which writes the balances, the portrait and, through
 * PlayerProfileView, the name, level and experience. Start publishes the counters' nodes and the
 * player view in static references, then listens for language changes and fills the bar.
 */
#include "game/ui/status_bar/profile_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/data/game_settings.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/player_profile_view.h"

namespace QovGameLogic {

void ProfileView::Refresh() {
    if (auto* bar = FindComponent<ProfileView>()) bar->UpdateData();
}

void ProfileView::ToggleVisible(bool visibility) {
    if (auto* bar = FindComponent<ProfileView>()) bar->PlayerStatusBar->SetActive(visibility);
}

void ProfileView::ToggleStore(bool canaccess) {
    const auto* bar = FindComponent<ProfileView>();
    if (!bar) return;
    for (Button* button : {bar->storeCoins, bar->storeGems}) {
        if (!button) continue;
        button->interactable = canaccess;
        // Inside the store its "+" would promise a way in that is already taken.
        if (Node* const plus = button->node().FindDescendant("Plus")) plus->SetActive(canaccess);
    }
}

std::optional<float> ProfileView::ShownBottom() {
    const auto* view = FindComponent<ProfileView>();
    if (!view || !view->PlayerStatusBar || !view->PlayerStatusBar->IsActiveInHierarchy()) return std::nullopt;
    std::optional<float> bottom;
    for (const Node* part : view->PlayerStatusBar->Children()) {
        // Hidden parts and those without a rectangle have no say; if none remains, the result is
        // empty.
        if (!part->IsActiveInHierarchy() || !part->HasRect()) continue;
        const float partBottom = part->WorldBounds().min.y;
        // The lowest edge is the smallest y: parts that end at 980 and 950 give 950.
        bottom = bottom ? std::min(*bottom, partBottom) : partBottom;
    }
    return bottom;
}

void ProfileView::Start() {
    if (AppEventsController::DisableMonetization()) {
        for (Node* offer : objectsToHideOnPremium) offer->SetActive(false);
    }
    staticPlayerProfileView = playerProfileView;
    coinsTranform = coins->node();
    gemsTranform = gems->node();
    xpTransform = xp->node();
    // The figures mark their thousands as the language does.
    LocalizationManager::OnLanguageChanged().Add(this, Bind(this, &ProfileView::UpdateData));
    UpdateData();
}

void ProfileView::UpdateData() {
    if (!GameSettings::user) return;
    coins->SetText(LocalizedDigits(GameSettings::coins));
    gems->SetText(LocalizedDigits(GameSettings::gems));
    // The exchange stores the current look and compares the one before, so a change of balance
    // alone does not make the portrait again. An image without a sprite is filled even if the look
    // is unchanged.
    if (std::exchange(m_portraitLook, GameSettings::user->cosmeticProfile) != GameSettings::user->cosmeticProfile ||
        !portrait->sprite) {
        portrait->sprite = LookAvatar(CosmeticProfile{m_portraitLook});
    }
    playerProfileView->UpdateData();
}

} // namespace QovGameLogic
