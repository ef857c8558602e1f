/*
 * Reads, writes and edits a look, held as one string per slot. The Slots table ties each slot's
 * member to its place in the text and to its CosmeticType: Import and Export walk it by position,
 * and the typed getters and setters reach it through SlotOf. SetCosmeticId is the one method here
 * that also updates the player's record, by exporting the whole look.
 */
#include "game/characters/cosmetics/cosmetic_profile.h"

#include "game/data/game_settings.h"

namespace QovGameLogic {
namespace {

using Slot = std::string CosmeticProfile::*;

// The text has 20 places but only 17 have a member. Import ignores the last three, and Export
// fills them with "N".
constexpr std::size_t SlotsInText = 20;

// The order must match both CosmeticType from Gender on and the text. Moving an entry would put
// the values of stored looks in the wrong slots.
constexpr std::array<Slot, 17> Slots{&CosmeticProfile::genderCosmeticId,       &CosmeticProfile::hairCosmeticId,
                                     &CosmeticProfile::eyeCosmeticId,          &CosmeticProfile::headCosmeticId,
                                     &CosmeticProfile::bodyCosmeticId,         &CosmeticProfile::ballCosmeticId,
                                     &CosmeticProfile::shirtCosmeticId,        &CosmeticProfile::pantsCosmeticId,
                                     &CosmeticProfile::socksCosmeticId,        &CosmeticProfile::shoesCosmeticId,
                                     &CosmeticProfile::tattooCosmeticId,       &CosmeticProfile::braceletCosmeticId,
                                     &CosmeticProfile::hatsCosmeticId,         &CosmeticProfile::glassesCosmeticId,
                                     &CosmeticProfile::headCosmeticCosmeticId, &CosmeticProfile::bodyCosmeticCosmeticId,
                                     &CosmeticProfile::celebrationCosmeticId};

Slot SlotOf(CosmeticType type) {
    // None would give index -1 and OpenSlot1 index 17, both outside the table. Shirt has value 7
    // and gives entry 6.
    if (type < CosmeticType::Gender || type > CosmeticType::Celebration) return nullptr;
    return Slots[static_cast<std::size_t>(type) - 1];
}

} // namespace

// The member initialisers already hold the male look, so only gender and hair differ.
CosmeticProfile::CosmeticProfile(CosmeticGender gender) {
    if (gender == CosmeticGender::Male) return;
    genderCosmeticId = "Female";
    hairCosmeticId = "Bun:n";
}

CosmeticProfile::CosmeticProfile(const CosmeticProfile& profileToCopy, CosmeticGender cosmeticGender,
                                 const CosmeticProfile* oldProfile)
    : CosmeticProfile(profileToCopy) {
    // When an old profile is given, its gender wins and cosmeticGender is not used.
    const CosmeticProfile identity = oldProfile ? *oldProfile : CosmeticProfile{cosmeticGender};
    genderCosmeticId = identity.genderCosmeticId;
    hairCosmeticId = identity.hairCosmeticId;
}

CosmeticProfile::CosmeticProfile(std::string_view profileToLoad) {
    Import(profileToLoad);
}

bool CosmeticProfile::Import(std::string_view text) {
    Log::Info(Format("Loading Profile: {}", text));
    const std::vector<std::string> parts = Split(text, ',');
    // Checked before any slot is assigned, so a refused text can't leave a half-loaded look. A
    // longer text is accepted and its extra parts are ignored.
    if (parts.size() < SlotsInText) {
        Log::Info("[CosmeticProfile] The profile wasn't loaded because the Cosmetic Id Array has the wrong size.");
        return false;
    }
    for (std::size_t i = 0; i < Slots.size(); ++i) this->*Slots[i] = parts[i];
    return true;
}

std::string CosmeticProfile::Export() const {
    std::vector<std::string> parts(SlotsInText, NoCosmetic);
    for (std::size_t i = 0; i < Slots.size(); ++i) parts[i] = this->*Slots[i];
    return Join(parts, ",");
}

bool CosmeticProfile::SetCosmeticId(CosmeticType type, const std::string& newIdSkin) {
    const Slot slot = SlotOf(type);
    if (!slot) {
        Log::Error("Error when trying to equip the item: " + newIdSkin);
        return false;
    }
    this->*slot = newIdSkin;
    // Without a user the change stays in this object only, and the result is still true.
    if (GameSettings::user) GameSettings::user->cosmeticProfile = Export();
    return true;
}

CosmeticProfile CosmeticProfile::With(CosmeticType type, std::string idAndSkin) const {
    CosmeticProfile changed = *this;
    // For a type that is no slot, the copy comes back unchanged.
    if (const Slot slot = SlotOf(type)) changed.*slot = std::move(idAndSkin);
    return changed;
}

std::string CosmeticProfile::GetCosmeticId(CosmeticType type) const {
    return Split(GetCosmeticFullId(type), ':').front();
}

std::string CosmeticProfile::GetCosmeticSkin(CosmeticType type) const {
    const std::vector<std::string> parts = GetCosmeticIdAndSkin(type);
    if (parts.empty()) return {};
    // "TShirt_Colors:t" gives "t", while "N" or an id without a colon gives "N". The empty result
    // above is kept for types that are no slot.
    return parts.size() > 1 && parts[0] != NoCosmetic ? parts[1] : NoCosmetic;
}

std::string CosmeticProfile::GetCosmeticFullId(CosmeticType type) const {
    const Slot slot = SlotOf(type);
    return slot ? this->*slot : std::string{};
}

std::vector<std::string> CosmeticProfile::GetCosmeticIdAndSkin(CosmeticType type) const {
    const Slot slot = SlotOf(type);
    return slot ? Split(this->*slot, ':') : std::vector<std::string>{};
}

// Reads straight from the text without the 20-part check, so it also works on a short one. Index 0
// is the gender and 1 the hair; an index outside the text gives an empty string.
std::string CosmeticProfile::FindCosmeticIdOnIndex(std::string_view profileStr, int index) {
    const std::vector<std::string> parts = Split(profileStr, ',');
    return index >= 0 && index < std::ssize(parts) ? parts[index] : std::string{};
}

} // namespace QovGameLogic
