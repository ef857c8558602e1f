/*
 * Counts afresh from the stored list of new skins at each update and shows the result on the
 * badge, either for the whole list or summed over the store items of one kind. An entry whose item
 * is in no store list therefore counts on the menu's badge only.
 */
#include "game/characters/shop/new_skin_count_behaviour.h"

#include "engine/ui/text.h"
#include "game/characters/cosmetics/cosmetic_controller.h"

namespace QovGameLogic {

NewSkinCountBehaviour::NewSkinCountBehaviour(Text& badge) : countText{badge} {}

NewSkinCountBehaviour::NewSkinCountBehaviour(Text& badge, CosmeticType kind)
    : isMainMenu{false}, type{kind}, countText{badge} {}

void NewSkinCountBehaviour::UpdateCount() {
    const int count = Count();
    countText->SetText(ToText(count));
    countText->node().SetActive(count > 0);
}

int NewSkinCountBehaviour::Count() const {
    if (isMainMenu) return CosmeticController::CountNewSkinCodeList();
    int count = 0;
    for (const protocol::StoreItem& item : CosmeticController::cosmeticStoreItemList[EnumName(type)])
        count += CosmeticController::CountNewSkinCodeOnItemId(item.ItemId);
    return count;
}

} // namespace QovGameLogic
