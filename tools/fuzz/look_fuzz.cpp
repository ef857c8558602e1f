// The look string, which other players' games send, store and build figures from. An input is the text of a look.
// Whatever it holds, reading it must give a look that survives its own text, and the wardrobe must dress each slot
// of it or leave the slot to its default.
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "base/log.h"
#include "fuzz/fuzz_target.h"
#include "game/characters/cosmetics/cosmetic_item_so.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/characters/cosmetics/wardrobe.h"
#include "game/characters/pictures/figure_pictures.h"
#include "protocol/look.h"

namespace {

using namespace QovGameLogic;

void Require(bool holds, std::string_view what, std::string_view look) {
    if (holds) return;
    std::cerr << what << ": " << look << "\n";
    std::abort();
}

void Dress(const CosmeticProfile& look) {
    for (const CosmeticType slot : EnumValues<CosmeticType>()) {
        const std::string skin = Wardrobe::WornSkin(look, slot);
        const CosmeticItemPtr item = Wardrobe::Worn(look, slot);
        (void)CosmeticItemSO::LoadProfileCosmeticItem(slot, look.GetCosmeticFullId(slot));
        if (!item) continue;
        Require(item->SkinIndex(skin) < std::ssize(item->texturePack), "A skin beyond the item's", look.Export());
        (void)item->MeshSetFor(look, skin);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (nd::Log::SetPrintLevel(nd::Log::Level::Error), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CosmeticProfile look;
    const bool isRead = look.Import(text);
    Require(isRead || !nd::protocol::IsWellFormedLook(text), "A well-formed look was refused", text);
    Require(CosmeticProfile(look.Export()) == look, "A look changed on its way through its text", text);
    for (int slot = -1; slot <= 21; ++slot) (void)CosmeticProfile::FindCosmeticIdOnIndex(text, slot);
    Dress(look);
    Dress(RandomLook(text));
    return 0;
}
