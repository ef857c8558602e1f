/*
 * Drives browsing in the locker: which screen, kind and item are showing, and where the camera and
 * the ball go. A change of screen or gender leads to a kind, SetCurrentCosmeticType finds the worn
 * item of that kind, and ShowItem loads it, picks a skin and refreshes the panel. ShowItem also
 * moves the camera, so a screen's own camera position and the celebration preview have to come
 * after it. Closing saves the look and hands the stage back to the main menu.
 */
#include "game/characters/shop/cosmetic_shop.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_item_so.h"
#include "game/characters/shop/shop_camera.h"
#include "game/kit/views/styled_button.h"
#include "game/ui/analytics/analytics_controller.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

constexpr float ReturnSeconds = 0.1f;
constexpr float OtherDotAlpha = 0.427f;
/// Degrees a second.
constexpr float BallSpin = 40;

// The second remainder handles negative positions: with 5 items, -1 gives 4 and 5 gives 0. `count`
// must not be 0.
int Wrapped(int position, int count) {
    return (position % count + count) % count;
}

} // namespace

void CosmeticShop::Settings() {
    FittingRoom::Settings();
    m_ball = FindTagged("Ball");
    ShowScreen(currentScreenId);
    // Comes after ShowScreen, which may select a kind of its own.
    SetCurrentCosmeticType(CosmeticType::Hair);

    // The status bar's way to the store leaves the locker, as the navigation bar's does.
    if (const auto* bar = FindComponent<ProfileView>()) {
        for (Button* toStore : {bar->storeCoins, bar->storeGems})
            if (toStore) toStore->afterClick.Add(this, Bind(this, &CosmeticShop::CloseCosmeticShop));
    }
}

void CosmeticShop::PresentCharacter() {
    AnalyticsController::CustomEvent("Tap", "Customize");
    UpdateCharacter();
}

void CosmeticShop::Update() {
    // Once closing has begun, another pass would hide the menu that CloseCosmeticShop is bringing
    // back.
    if (m_gettingOut) return;
    if (!m_MainMenu) m_MainMenu = FindTagged(AppMainMenu::ScreenName);
    if (m_MainMenu) m_MainMenu->SetActive(false);
    PlaceBall();
}

void CosmeticShop::PlaceBall() {
    if (!m_ball) return;
    m_ball->SetPosition(ShopCamera::BallSpot);
    if (currentCosmeticType == CosmeticType::Ball) m_ball->Rotate({0, BallSpin * Time::Delta(), 0});
}

void CosmeticShop::CloseCosmeticShop() {
    // A second call does nothing, so the look is saved and the scene unloaded once.
    if (std::exchange(m_gettingOut, true)) return;
    if (shopCharacter) {
        SaveProfile(cosmeticProfile);
        shopCharacter->Destroy();
        // The player's turning of the stage must not carry over to the menu's character, which is
        // placed next.
        characterParent->SetRotation(NoRotation);
    }
    if (AppMainMenu::Instance) AppMainMenu::Instance->PlaceCharacter();
    AppMainMenu::ShowScreen();
    ProfileView::Refresh();
    CameraController::MoveToPosition(AppMainMenu::SceneName);
    Scenes::Unload(SceneName);
}

void CosmeticShop::SetCurrentCosmeticType(CosmeticType kind) {
    // A fresh character wears the look, and so nothing that was only tried on.
    if (std::exchange(currentCosmeticType, kind) != kind) UpdateCharacter();
    onKindChanged(kind);
    for (const auto& button : {maleButton, femaleButton}) button->node().SetActive(kind != CosmeticType::Ball);

    // Kept in a local so that the iterator found below and `begin` belong to the same list.
    const StoreItems items = GetGenderItemList();
    const auto worn = std::ranges::find(items, cosmeticProfile.GetCosmeticId(kind), &protocol::StoreItem::ItemId);
    GetItemCount();
    // Opens on the worn item, or on the first when none in the list is worn.
    ShowItem(worn != items.end() ? static_cast<int>(worn - items.begin()) : 0);
    SoundManager::instance()->PlaySound("ui_confirm");
}

void CosmeticShop::Browse(int step) {
    if (itemCount == 0) return;
    ShowItem(Wrapped(currentCosmeticId + step, itemCount));
    PreviewCelebration();
    SoundManager::instance()->PlaySound("ui_select");
}

// `position` must lie within the gender's list unless that is empty, in which case the item
// becomes null.
void CosmeticShop::ShowItem(int position) {
    currentCosmeticId = position;
    currentCosmeticItem =
        itemCount > 0 ? LoadCosmeticItem(GetGenderItemList()[position], currentCosmeticType) : nullptr;
    currentSkinCode.clear();
    if (const CosmeticItemPtr item = currentCosmeticItem; item && !item->texturePack.empty()) {
        const bool isWorn = item->itemId == cosmeticProfile.GetCosmeticId(currentCosmeticType);
        // The worn item opens in its worn skin, any other in its first. The code must be set
        // before UpdateItemInfo dresses the character.
        currentSkinCode =
            item->GetSkinCode(isWorn ? item->SkinIndex(cosmeticProfile.GetCosmeticSkin(currentCosmeticType)) : 0);
    }
    ShopCamera::UpdateCameraPosition(currentCosmeticType);
    UpdateItemInfo();
}

/// To be called after any move of the camera, which would cancel the return to the idle.
void CosmeticShop::PreviewCelebration() {
    if (currentCosmeticType != CosmeticType::Celebration || !currentCosmeticItem) return;
    ActorAnimation& animation = *shopCharacter->Get<ActorAnimation>();
    const AnimationClip* clip = animation.GetAnimationClip(currentCosmeticItem->animation);
    if (!clip) return;
    animation.CrossFade(currentCosmeticItem->animation, 0);
    // The idle returns when the clip has run its length: a 2 second clip starts blending back at 2
    // seconds and takes 0.1 more.
    Tween::Call(&animation, clip->length, [&animation] { animation.CrossFade(IdleClip, ReturnSeconds); });
}

void CosmeticShop::ChangeScreen(int screenID) {
    ShowScreen(screenID);
    SoundManager::instance()->PlaySound("ui_confirm");
}

void CosmeticShop::ShowScreen(int screenID) {
    const int count = static_cast<int>(screenList.size());
    // With 3 screens, going on from screen 2 leads to 0, and going back from 0 leads to 2.
    currentScreenId = Wrapped(screenID, count);
    for (int i = 0; i < count; ++i) {
        screenList[i]->SetActive(i == currentScreenId);
        sliderDots->Child(i).Get<Graphic>()->color = Color::White().WithAlpha(i == currentScreenId ? 1 : OtherDotAlpha);
    }
    // Listeners hear of the screen before its kind is selected, so currentCosmeticType is still
    // the previous one here.
    onScreenShown(currentScreenId);

    const std::string& screen = screenList[currentScreenId]->name;
    itemInfoUI->SetActive(screen != "GenderSkin");
    if (screen == "GenderSkin") {
        UpdateCharacter();
        CameraController::MoveToCustomPosition(ShopCamera::Gender);
    } else if (screen == "Celebration") {
        SetCurrentCosmeticType(CosmeticType::Celebration);
        PreviewCelebration();
    } else {
        SetCurrentCosmeticType(CosmeticType::Ball);
        // Must follow SetCurrentCosmeticType, whose ShowItem moves the camera to the kind's own
        // position.
        CameraController::MoveToCustomPosition(ShopCamera::Base);
    }
}

void CosmeticShop::ChangeGender() {
    FittingRoom::ChangeGender();
    // Selecting a kind again looks up the item list anew, so the browsed position fits the new
    // gender.
    SetCurrentCosmeticType(CosmeticType::Hair);
}

} // namespace QovGameLogic
