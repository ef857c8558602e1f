#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_type.h"
#include "protocol/look.h"

namespace QovGameLogic {

/// A look: what a character wears in each slot. As text it is 20 slots joined by commas, each "N" or "item:skin".
class CosmeticProfile {
public:
    static constexpr const char* DEFAULT_COSMETIC_PROFILE = protocol::DefaultLook;

    /// The default male look.
    CosmeticProfile() = default;
    /// The default look of a gender; anything but `Male` gives the female one.
    explicit CosmeticProfile(CosmeticGender gender);
    /// The clothes of `profileToCopy`, with the gender and hair of `oldProfile` or else the defaults of the gender.
    CosmeticProfile(const CosmeticProfile& profileToCopy, CosmeticGender cosmeticGender,
                    const CosmeticProfile* oldProfile = nullptr);
    /// A text that `Import` refuses gives the default male look.
    explicit CosmeticProfile(std::string_view profileToLoad);

    /// False, and nothing changes, when the text has fewer than 20 slots.
    bool Import(std::string_view text);
    /// The three spare slots are always written empty.
    std::string Export() const;

    /// Stores a whole slot value, and writes the look into the player's profile record. False for a type that is no
    /// slot.
    bool SetCosmeticId(CosmeticType type, const std::string& newIdSkin);
    /// A copy with one slot changed. The player's profile record is left alone.
    [[nodiscard]] CosmeticProfile With(CosmeticType type, std::string idAndSkin) const;

    // These give an empty result for a type that is no slot.
    std::string GetCosmeticId(CosmeticType type) const;
    /// "N" for a value that names no skin.
    std::string GetCosmeticSkin(CosmeticType type) const;
    std::string GetCosmeticFullId(CosmeticType type) const;
    std::vector<std::string> GetCosmeticIdAndSkin(CosmeticType type) const;
    static std::string FindCosmeticIdOnIndex(std::string_view profileStr, int index);

    bool IsMale() const { return genderCosmeticId == "Male"; }
    /// The place of this look's entry in lists that hold the male one first.
    std::size_t GenderIndex() const { return IsMale() ? 0 : 1; }
    bool Wears(CosmeticType type) const { return GetCosmeticId(type) != NoCosmetic; }

    bool operator==(const CosmeticProfile&) const = default;

    std::string genderCosmeticId = "Male";
    std::string hairCosmeticId = "KenHair:K";
    std::string eyeCosmeticId = "Eye:0";
    std::string headCosmeticId = "NormalHead:a";
    std::string bodyCosmeticId = "NormalBody:h";
    std::string ballCosmeticId = "Ball:H";
    std::string shirtCosmeticId = "TShirt_Colors:t";
    std::string pantsCosmeticId = "Shorts_Colored:l";
    std::string socksCosmeticId = NoCosmetic;
    std::string shoesCosmeticId = "Sneakers:r";
    std::string tattooCosmeticId = NoCosmetic;
    std::string braceletCosmeticId = NoCosmetic;
    std::string hatsCosmeticId = NoCosmetic;
    std::string glassesCosmeticId = NoCosmetic;
    std::string headCosmeticCosmeticId = NoCosmetic;
    std::string bodyCosmeticCosmeticId = NoCosmetic;
    std::string celebrationCosmeticId = "CelebrationOruvo:None";
};

} // namespace QovGameLogic
