/*
 * Shows the player's figure and changes its gender, skin colour and eye colour. The shared
 * cosmeticProfile is the source of what is worn: each change goes into it first, then the figure
 * is rebuilt or refreshed from it, and onLookChanged comes last so that listeners read the
 * finished state. Colours are handled as indices into the skins of one item per kind, and a look
 * per gender is kept in the preferences.
 */
#include "game/characters/shop/fitting_room.h"

#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/shop/shop_camera.h"
#include "game/data/game_settings.h"
#include "game/ui/camera/camera_controller.h"
#include "game/ui/sound/sound_manager.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using platform::Preferences;

constexpr Vec3 FacingTheCamera{0, 180, 0};

// The first item of the kind supplies all its colours, so the wardrobe must hold at least one.
CosmeticItemPtr ColourItem(CosmeticType kind) {
    return Wardrobe::LoadAll(kind).front();
}

int WornColour(CosmeticType kind) {
    const std::vector<TexturePack>& skins = ColourItem(kind)->texturePack;
    const auto worn =
        std::ranges::find(skins, CosmeticController::cosmeticProfile.GetCosmeticSkin(kind), &TexturePack::skinCode);
    // -1 stands for a worn code that is not among the skins; NextColour turns it into 0, the first
    // colour.
    return worn != skins.end() ? static_cast<int>(worn - skins.begin()) : -1;
}

int NextColour(CosmeticType kind, int index) {
    // Wraps round: with three colours, 2 is followed by 3 % 3 = 0. The item needs at least one
    // skin, as their number is the divisor.
    return (index + 1) % static_cast<int>(ColourItem(kind)->texturePack.size());
}

// Changes the profile only; the callers refresh the figure afterwards.
void WearColour(CosmeticType kind, int index) {
    const CosmeticItemPtr item = ColourItem(kind);
    CosmeticController::cosmeticProfile.SetCosmeticId(kind, item->itemId + ":" + item->GetSkinCode(index));
}

const char* LookPreference(CosmeticGender gender) {
    return gender == CosmeticGender::Female ? "femaleProfile" : "maleProfile";
}

} // namespace

void FittingRoom::Settings() {
    if (character) character->Destroy();
    character = nullptr;
    PresentCharacter();
    CosmeticController::Settings();

    currentHeadSkinId = WornColour(Head);
    currentBodySkinId = WornColour(Body);
    currentEyeSkinId = WornColour(Eye);
    onLookChanged();
}

// Builds from LoadProfile and not from cosmeticProfile, which is why ChangeGender stores the new
// look in the user's settings before calling this.
void FittingRoom::UpdateCharacter() {
    if (shopCharacter) shopCharacter->Destroy();
    Node& built = NewCharacter(CosmeticProfile{LoadProfile()}, true, true);
    // The parent is the turntable, so it must stand right under the character.
    characterParent->SetPosition(Vec3{0});
    built.SetLocalEuler(FacingTheCamera);
    if (ActorAnimation* animation = built.Get<ActorAnimation>()) animation->CrossFade(IdleClip, 0);
}

CosmeticCharacterSettings& FittingRoom::Rig() {
    return *shopCharacter->Get<CosmeticCharacterSettings>();
}

void FittingRoom::Turn(Vec3 degrees) {
    // Turns the parent and leaves the figure's own rotation towards the camera untouched.
    if (shopCharacter && shopCharacter->Parent()) shopCharacter->Parent()->Rotate(degrees);
}

void FittingRoom::ChangeGender() {
    const bool isMale = cosmeticProfile.IsMale();
    const CosmeticGender own = isMale ? CosmeticGender::Male : CosmeticGender::Female;
    const CosmeticGender other = isMale ? CosmeticGender::Female : CosmeticGender::Male;
    // Must come before cosmeticProfile is overwritten below, or the look being left would be lost.
    Preferences::SetString(LookPreference(own), cosmeticProfile.Export());

    CosmeticProfile earlier{other};
    const bool isRemembered = earlier.Import(Preferences::GetString(LookPreference(other)));
    cosmeticProfile = CosmeticProfile{cosmeticProfile, other, &earlier};
    // Stores the new look only if Import found no earlier one; a remembered look stays as it was
    // saved.
    if (!isRemembered) Preferences::SetString(LookPreference(other), cosmeticProfile.Export());
    GameSettings::user->cosmeticProfile = cosmeticProfile.Export();

    UpdateCharacter();
    // The whole figure changes, so the whole figure stays in view.
    CameraController::MoveToCustomPosition(ShopCamera::Base);
    onLookChanged();
}

void FittingRoom::ChangeSkinColor() {
    // Head and body move on together, so their indices must agree: 2 and 2 become 3 and 3. If they
    // differ, both colours stay as they are and the mismatch is logged.
    if (currentHeadSkinId == currentBodySkinId) return SetSkinColor(NextColour(Head, currentHeadSkinId));
    Log::Error(
        Format("The Head and Body ID differ: Head ID = {} and Body ID = {}", currentHeadSkinId, currentBodySkinId));
    ShowColourChange();
}

// One index serves both kinds, so the head's and the body's skins must list matching colours in
// the same order.
void FittingRoom::SetSkinColor(int index) {
    currentHeadSkinId = currentBodySkinId = index;
    for (const CosmeticType kind : {Head, Body}) {
        WearColour(kind, index);
        Rig().RefreshSingleCosmetic(cosmeticProfile, kind);
    }
    ShowColourChange();
}

void FittingRoom::ChangeEyeColor() {
    SetEyeColor(NextColour(Eye, currentEyeSkinId));
}

void FittingRoom::SetEyeColor(int index) {
    currentEyeSkinId = index;
    WearColour(Eye, index);
    Rig().RefreshSingleCosmetic(cosmeticProfile, Eye);
    ShowColourChange();
}

void FittingRoom::ShowColourChange() {
    // Brings the camera to the Top view, where ChangeGender goes to Base to keep the whole figure
    // in sight.
    CameraController::MoveToCustomPosition(ShopCamera::Top);
    SoundManager::instance()->PlaySound("ui_confirm");
    onLookChanged();
}

} // namespace QovGameLogic
