/*
 * Keeps the player's look and characters in statics that outlive a single screen, and saves each
 * change of the look. An item that is equipped goes into the current look, which is then exported
 * to the user record, the back end and the preferences. A screen registers itself in Wake and
 * opens through Settings once the player's data is loaded.
 */
#include "game/characters/cosmetics/cosmetic_controller.h"

#include "game/app/edition/app_events_controller.h"
#include "game/app/start_up/mock_data.h"
#include "game/backend/player/player_sync.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/data/game_settings.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

constexpr const char* LookPreference = "CosmeticProfile";
const Vec3 CharacterParentPosition{0.037f, 0.895f, -0.05f};

bool IsHeld(const Ref<Node>& node) {
    // A node already marked for destruction counts as gone, so a new one can be built before the
    // old one disappears.
    return node && !node->IsDoomed();
}

} // namespace

CosmeticController* CosmeticController::instance() {
    if (!_instance) _instance = FindComponent<CosmeticController>();
    return _instance;
}

void CosmeticController::Wake() {
    // A second screen destroys its own node and returns before Settings, so the first stays
    // registered.
    if (_instance && !_instance.Is(this)) return node().Destroy();
    _instance = this;
    if (AppEventsController::OfflineMode()) {
        for (const Ref<Node>& premium : objectsToHidePremium) premium->SetActive(false);
    }
    if (MockData::alreadyLoaded) return Settings();
    StartRoutine(MockData::SetMockData(Bind(this, &CosmeticController::Settings)));
}

void CosmeticController::Settings() {
    AddFreeColourItems();
    isLoaded = true;
}

Node& CosmeticController::NewCharacter(const CosmeticProfile& profile, bool isMainPlayer, bool isShopCharacter) {
    // The held character comes back as it is; the profile passed in is not applied to it.
    if (IsHeld(character) && isMainPlayer && !isShopCharacter) return *character;

    if (!IsHeld(characterParent)) {
        characterParent = Node::Create("CharacterParentRoot");
        characterParent->SetPosition(CharacterParentPosition);
    }
    Node& built = CosmeticCharacterSettings::CreateBaseCharacter(profile.IsMale() ? "Male" : "Female", characterParent);
    built.Get<CosmeticCharacterSettings>()->Initialize(profile, isMainPlayer);

    if (isMainPlayer && !IsHeld(character)) {
        (isShopCharacter ? shopCharacter : character) = built;
        cosmeticProfile = profile;
        if (GameSettings::user) GameSettings::user->cosmeticProfile = profile.Export();
    }
    return isShopCharacter && IsHeld(shopCharacter) ? *shopCharacter : built;
}

// Needs GameSettings::user to be set, as the record is written first.
void CosmeticController::SaveProfile(const CosmeticProfile& profile) {
    GameSettings::user->cosmeticProfile = profile.Export();
    PlayerSync::SaveCosmetics({}, true);
    Preferences::SetString(LookPreference, profile.Export());
    Preferences::Save();
}

std::string CosmeticController::LoadProfile() {
    // With no user the default look is used and the preferences are not read. Otherwise the user
    // record wins, then the preferences, then the default.
    if (!GameSettings::user) return CosmeticProfile::DEFAULT_COSMETIC_PROFILE;
    if (!GameSettings::user->cosmeticProfile.empty()) return GameSettings::user->cosmeticProfile;
    return Preferences::GetString(LookPreference, CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
}

bool CosmeticController::EquipItem(CosmeticType cosmeticType, const std::string& skinId, const std::string& skinCode) {
    // Id "a" with code "b" is stored as "a:b". The look is saved even when the type is no slot.
    const bool isSlot = cosmeticProfile.SetCosmeticId(cosmeticType, skinId + ":" + skinCode);
    SaveProfile(cosmeticProfile);
    return isSlot;
}

void CosmeticController::DeleteOldCosmeticWhenNone(CosmeticCharacterSettings& settings) {
    const CosmeticController* screen = instance();
    if (!screen) return;
    settings.DestroyCosmetic(screen->currentCosmeticType);
    // A worn hat squeezes the hair, so taking it off has to release the blend shape as well.
    if (screen->currentCosmeticType == CosmeticType::Hats) {
        CosmeticCharacterSettings::HandleHairBlendshape(cosmeticProfile, settings, false);
    }
}

} // namespace QovGameLogic
