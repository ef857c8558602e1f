/*
 * Builds the status bar's scene, which the registration ties to ProfileView::SceneName.
 * BuildPlayerStatus makes the canvas and puts a ProfileView on it, BuildPlate adds the player's
 * plate, and two wallets follow for coins and gems. The builders hand the parts to the
 * ProfileView, whose Start and UpdateData use the texts, the portrait and the player view without
 * checking for null, so these must all be set here.
 */
#include "game/app/edition/app_events_controller.h"
#include "game/app/profile_screen/profile_manager.h"
#include "game/economy/store/app_store_menu.h"
#include "game/kit/kit.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/status_bar/player_profile_view.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

void BuildPlate(Node& bar, ProfileView& view) {
    const kit::PlayerPlateParts plate = kit::PlayerPlate(bar, {}, "ProfileButton");
    kit::Tappable(plate.root, ProfileManager::ShowOwnProfile);
    view.portrait = plate.avatar;
    view.xp = kit::Number(plate.experience.node(), {.name = "Experience", .size = 28, .outlined = true});

    view.playerProfileView = plate.root.Add<PlayerProfileView>();
    view.playerProfileView->playerName = plate.name;
    view.playerProfileView->level = plate.level;
    // One text serves two views: PlayerProfileView writes the count into it, and
    // ProfileView::Start takes its node as xpTransform.
    view.playerProfileView->prestigy = view.xp;
    view.playerProfileView->xpBar = plate.experience;
}

void BuildPlayerStatus(Scene& scene) {
    // The midpoint of the two orders lets the bar sit between screens and overlays.
    Node& canvas =
        kit::Screen(scene, {.backdrop = kit::Backdrop::None, .order = (kit::Order::Screen + kit::Order::Overlay) / 2});
    ProfileView& view = canvas.Add<ProfileView>();
    Node& bar = canvas.AddChild("PlayerStatusBar", Place::Fill());
    // ToggleVisible switches this child alone, so the canvas node with the ProfileView stays
    // active.
    view.PlayerStatusBar = bar;
    BuildPlate(bar, view);

    const auto coins = kit::Wallet(bar, {.name = "CoinsButton",
                                         .place = Place::TopRight(310, 62, 262, 68),
                                         .sprite = kit::CoinSprite(),
                                         .onClick = [] { AppMainMenu::OpenStore(AppStoreMenu::CoinsSession); }});
    // An edition that sells no gems still shows how many the player has, for the store's coin packs cost gems; its
    // wallet is then no way to a shelf of gems that the store does not hold.
    const bool sellsGems = !AppEventsController::DisableMonetization();
    const auto gems = kit::Wallet(
        bar, {.name = "GemsButton",
              .place = Place::TopRight(kit::Margin, 62, 214, 68),
              .sprite = kit::GemSprite(),
              .onClick = sellsGems ? Action{[] { AppMainMenu::OpenStore(AppStoreMenu::GemsSession); }} : Action{}});
    view.coins = coins.amount;
    view.gems = gems.amount;
    view.storeCoins = coins.button;
    view.storeGems = gems.button;
}

const SceneRegistration registration{ProfileView::SceneName, BuildPlayerStatus};

} // namespace
} // namespace QovGameLogic
