/*
 * Redraws the item panel from the browsed item and skin, which the methods share as
 * currentCosmeticItem, currentCosmeticId, currentCosmeticType and currentSkinCode. UpdateItemInfo
 * is the hub: it reloads the item, dresses the figure, fills the texts and buttons, and ends with
 * the row of tiles. A tapped tile comes back through PreviewSkin, which changes currentSkinCode
 * and runs UpdateItemInfo again. Whether a skin is owned, worn or new is worked out afresh on each
 * redraw, not stored.
 */
#include "game/app/edition/app_events_controller.h"
#include "game/characters/cosmetics/cosmetic_character_settings.h"
#include "game/characters/cosmetics/cosmetic_item_so.h"
#include "game/characters/pictures/figure_pictures.h"
#include "game/characters/shop/cosmetic_shop.h"
#include "game/characters/shop/item_actions.h"
#include "game/kit/kit.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"

// The part of CosmeticShop that fills the item panel and its row of skins.
namespace QovGameLogic {
namespace {

// A description with a "[" in it is looked up as localized text; other entries go by their
// DisplayName.
std::string NameOf(const protocol::CatalogItem& entry) {
    return Contains(entry.Description, "[") ? LocalizationManager::GetMyValue(entry.Description) : entry.DisplayName;
}

// Custom data that does not parse is replaced by an empty Json before the flag is read, so a
// malformed entry does not stop the redraw.
bool IsForVideo(const protocol::CatalogItem& entry) {
    return Json::TryParse(entry.CustomData).value_or(Json())["Ads"].AsBool();
}

const char* NoteOn(const CosmeticItemSO& item) {
    if (item.type == CosmeticType::Celebration) return "LockerNoteCelebration";
    return item.itemId == NoCosmetic ? "LockerNoteBlank" : "LockerNoteOneSkin";
}

/// Pads a row that does not fill its view, so that the tiles stand in the middle.
void Centre(Node& row, float viewWidth, int tiles) {
    StackStyle& style = row.Get<StackLayout>()->style;
    // A row of n tiles has n - 1 gaps, hence the one spacing taken off at the end: with a Side of
    // 100 and a spacing of 10, three tiles take 3 * 110 - 10 = 320.
    const float width = static_cast<float>(tiles) * (SkinOption::Side + style.spacing) - style.spacing;
    // A row of 320 in a view of 400 starts at 40. For a row wider than its view the difference is
    // negative, and the right padding serves as the smallest left one.
    style.padding.left = std::max((viewWidth - width) / 2, style.padding.right);
}

} // namespace

void CosmeticShop::UpdateItemInfo() {
    processingFeedback->SetActive(false);
    if (!currentCosmeticItem) {
        for (Text* text : {itemName, skinName, counterText, note}) text->SetText("");
        skinRow->node().SetActive(false);
        return ShowActions({});
    }

    // currentCosmeticId is a position in this gender's list, not the item's own id. It counts from
    // 0, so the counter adds 1 and the first of twelve reads "1/12".
    const protocol::StoreItem offer = GetGenderItemList()[currentCosmeticId];
    // This replaces currentCosmeticItem on every redraw. Code that still needs the item after
    // calling UpdateItemInfo must hold its own pointer, as WearBrowsedItem does.
    currentCosmeticItem = LoadCosmeticItem(offer, currentCosmeticType);
    const CosmeticItemSO& item = *currentCosmeticItem;
    if (currentCosmeticType != CosmeticType::Celebration)
        item.LoadCosmetic(Rig(), cosmeticProfile, Rig().GetCosmeticMaterial(currentCosmeticType), currentSkinCode);

    const protocol::CatalogItem entry = *GetCatalogItem(offer);
    counterText->SetText(Format("{}/{}", currentCosmeticId + 1, itemCount));
    itemName->SetText(NameOf(entry));
    skinName->SetText(HasSkins() ? Localized(item.texturePack[item.SkinIndex(currentSkinCode)].NameKey()) : "");
    buySCButton->label->SetText(LocalizedDigits(item.softPrice));
    buyHCButton->label->SetText(LocalizedDigits(item.hardPrice));
    // A skin that is paid for but not yet named is passed as owned. If the player then equips it,
    // EquipItem finds OwnsSkin false and has the skin granted first.
    ShowActions(ActionsFor({.isItemOwned = item.isBought,
                            .isSkinOwned = OwnsSkin(currentSkinCode) || IsSkinOwed(),
                            .isWorn = WearsSkin(currentSkinCode),
                            .isForVideo = IsForVideo(entry),
                            .coinPrice = item.softPrice,
                            .gemPrice = item.hardPrice,
                            .allowsAds = !AppEventsController::Settings().DisableAds,
                            .allowsGems = !AppEventsController::DisableMonetization()}));
    UpdateSkinList();
}

void CosmeticShop::ShowActions(const ItemActions& actions) {
    buySCButton->node().SetActive(actions.coins);
    buyHCButton->node().SetActive(actions.gems);
    buyAdsButton->node().SetActive(actions.video);
    equipButton->node().SetActive(actions.equip);
    equippedText->SetActive(actions.equipped);
}

// Reads currentCosmeticItem without a null test, as do the methods below, so an item must be
// browsed when they are called.
bool CosmeticShop::HasSkins() const {
    return currentCosmeticType != CosmeticType::Celebration && currentCosmeticItem->itemId != NoCosmetic;
}

// The tests run from the broadest to the narrowest: an item not bought owns no skin, one without
// skins or in offline mode owns whatever is asked for, and only then is the inventory read. A list
// that is there but lacks the code means the item is owned and this skin is not.
bool CosmeticShop::OwnsSkin(const std::string& code) const {
    if (!currentCosmeticItem->isBought) return false;
    if (!HasSkins() || AppEventsController::OfflineMode()) return true;
    // An owned item that is not in the inventory is a free one.
    const std::optional<std::vector<std::string>> owned = OwnedSkins(currentCosmeticItem->itemId);
    return !owned || std::ranges::count(*owned, code) > 0;
}

bool CosmeticShop::WearsSkin(const std::string& code) const {
    return cosmeticProfile.GetCosmeticId(currentCosmeticType) == currentCosmeticItem->itemId &&
           (!HasSkins() || cosmeticProfile.GetCosmeticSkin(currentCosmeticType) == code);
}

// The order of the tests is the order of precedence: a new skin that is also worn shows as new,
// and the one being previewed shows as selected whatever else is true of it.
SkinState CosmeticShop::StateOfSkin(const std::string& code) const {
    if (code == currentSkinCode) return SkinState::Selected;
    if (!currentCosmeticItem->isBought) return SkinState::None;
    if (std::ranges::count(GetNewSkinCodeOnItemId(currentCosmeticItem->itemId), code) > 0) return SkinState::NewSkin;
    if (WearsSkin(code)) return SkinState::Equipped;
    return OwnsSkin(code) ? SkinState::HaveIt : SkinState::None;
}

// The row and the note share one place on the panel, so exactly one of them is given something to
// show.
void CosmeticShop::UpdateSkinList() {
    const CosmeticItemSO& item = *currentCosmeticItem;
    const bool hasChoice = item.texturePack.size() > 1;
    skinRow->node().SetActive(hasChoice);
    note->SetText(hasChoice ? "" : Localized(NoteOn(item)));
    if (!hasChoice) {
        // There is no tile to tap, so seeing the item is seeing its skin.
        if (CountNewSkinCodeOnItemId(item.itemId) > 0) RemoveNewSkinCodeFromFeedbackList(item.itemId);
        return;
    }
    // Tiles are rebuilt only when the item differs from the one they were built for; a tap on a
    // skin just updates their states and leaves the scroll alone. An item without a choice returns
    // before this line, so going from a hat with tiles to such an item and back reuses the hat's
    // tiles.
    if (std::exchange(m_itemOfTiles, item.itemId) != item.itemId) BuildTiles();
    for (SkinOption* tile : m_tiles) tile->SetState(StateOfSkin(item.GetSkinCode(tile->index)));
}

void CosmeticShop::BuildTiles() {
    const CosmeticItemSO& item = *currentCosmeticItem;
    skinButtonContainer->DestroyChildren();
    // m_tiles refers to the children just destroyed, so the two must be emptied together.
    m_tiles.clear();
    for (int index = 0; index < std::ssize(item.texturePack); ++index) {
        const std::string& code = item.GetSkinCode(index);
        // The tile remembers only its index, which PreviewSkin applies to the item browsed at the
        // time of the tap.
        SkinOption& tile = SkinOption::Create(*skinButtonContainer, Guard(this, [this, index] { PreviewSkin(index); }));
        tile.Initialize(index, ItemPicture(item.itemId, code), StateOfSkin(code));
        m_tiles.push_back(tile);
    }
    Centre(*skinButtonContainer, skinRow->node().Size().x, static_cast<int>(m_tiles.size()));
    kit::Stagger(*skinButtonContainer);
    StartRoutine(ScrollToPreviewedSkin());
}

Routine CosmeticShop::ScrollToPreviewedSkin() {
    // The tiles have no places until the row has been laid out.
    co_await NextFrame();
    for (const SkinOption* tile : m_tiles) {
        if (tile->state == SkinState::Selected) skinRow->ScrollTo(tile->node());
    }
}

// currentSkinCode must change before UpdateItemInfo, which dresses the figure and marks the tiles
// from it. Previewing neither buys nor equips; it only clears the skin's "new" mark.
void CosmeticShop::PreviewSkin(int index) {
    currentSkinCode = currentCosmeticItem->GetSkinCode(index);
    if (std::ranges::count(GetNewSkinCodeOnItemId(currentCosmeticItem->itemId), currentSkinCode) > 0)
        RemoveNewSkinCodeFromFeedbackList(currentCosmeticItem->itemId, currentSkinCode);
    UpdateItemInfo();
    SoundManager::instance()->PlaySound("ui_confirm");
}

} // namespace QovGameLogic
