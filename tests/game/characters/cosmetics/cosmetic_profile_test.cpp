/*
 * Checks the text form of a look: a gender, sixteen slots written as id and skin, and three spare
 * fields, 20 in all, separated by commas. Import reads such a text and Export writes it; With
 * gives a changed copy, so the looks built here can be shared between checks.
 */
#include "game/characters/cosmetics/cosmetic_profile.h"

#include <gmock/gmock.h>

namespace QovGameLogic {
namespace {

using enum CosmeticType;
using testing::ElementsAre;

// Seventeen fields with no id or skin used twice, so two slots read in the wrong order would show.
constexpr const char* EverySlot = "Female,a:1,b:2,c:3,d:4,e:5,f:6,g:7,h:8,i:9,j:A,k:B,l:C,m:D,n:E,o:F,p:G";

TEST(CosmeticProfile, DefaultLooksDifferOnlyInGenderAndHair) {
    EXPECT_EQ(CosmeticProfile{CosmeticGender::Male}.Export(), CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
    EXPECT_EQ(CosmeticProfile{CosmeticGender::Female}.Export(),
              Replace(CosmeticProfile::DEFAULT_COSMETIC_PROFILE, "Male,KenHair:K", "Female,Bun:n"));
}

TEST(CosmeticProfile, KeepsEverySlotButTheSpareOnes) {
    // Whatever the spare fields hold is dropped and written back as N, and a 21st field is
    // ignored.
    for (const char* tail : {",N,N,N", ",x,y,z", ",N,N,N,extra"}) {
        const CosmeticProfile look{std::string{EverySlot} + tail};
        EXPECT_EQ(look.Export(), std::string{EverySlot} + ",N,N,N");
        EXPECT_THAT(look.GetCosmeticIdAndSkin(Body), ElementsAre("d", "4"));
        EXPECT_EQ(look.GetCosmeticId(Hats), "l");
        EXPECT_EQ(look.GetCosmeticSkin(Celebration), "G");
    }
}

TEST(CosmeticProfile, AShortTextChangesNothingAndANewProfileIsTheDefault) {
    // The second text has 19 fields, one too few. A failed import leaves the female look as it
    // was, while a profile constructed from the same text becomes the male default.
    for (const std::string& text : {std::string{}, std::string{EverySlot} + ",N,N"}) {
        CosmeticProfile look{CosmeticGender::Female};
        EXPECT_FALSE(look.Import(text));
        EXPECT_EQ(look, CosmeticProfile{CosmeticGender::Female});
        EXPECT_EQ(CosmeticProfile{text}.Export(), CosmeticProfile::DEFAULT_COSMETIC_PROFILE);
    }
}

TEST(CosmeticProfile, EmptySlotsAndTypesThatAreNoSlot) {
    CosmeticProfile look;
    EXPECT_EQ(look.GetCosmeticId(Gender), "Male");
    EXPECT_EQ(look.GetCosmeticId(Socks), "N");
    EXPECT_EQ(look.GetCosmeticSkin(Socks), "N");
    for (const CosmeticType type : {None, OpenSlot1, NumberOfTypes}) {
        EXPECT_FALSE(look.SetCosmeticId(type, "Cap:a"));
        // The three answers are joined so that one comparison proves each of them empty.
        EXPECT_EQ(look.GetCosmeticId(type) + look.GetCosmeticSkin(type) + look.GetCosmeticFullId(type), "");
    }
    EXPECT_EQ(look, CosmeticProfile{});
}

TEST(CosmeticProfile, AGenderSwitchKeepsTheClothesAndBringsBackTheOldHair) {
    const CosmeticProfile capped = CosmeticProfile{}.With(Hats, "Cap:a");
    const CosmeticProfile earlier = CosmeticProfile{CosmeticGender::Female}.With(Hair, "Bob:r");

    // The hat is carried over in both cases. Without an earlier look the hair is the new gender's
    // default, Bun:n; with one, its Bob:r returns.
    EXPECT_EQ(CosmeticProfile(capped, CosmeticGender::Female), earlier.With(Hair, "Bun:n").With(Hats, "Cap:a"));
    EXPECT_EQ(CosmeticProfile(capped, CosmeticGender::Female, &earlier), earlier.With(Hats, "Cap:a"));
}

} // namespace
} // namespace QovGameLogic
