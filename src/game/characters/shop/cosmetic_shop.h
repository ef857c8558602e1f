#pragma once

#include "game/prelude.h"

#include "game/backend/purchase_outcome.h"
#include "game/characters/shop/fitting_room.h"
#include "game/characters/shop/skin_option.h"

namespace nd {
class ScrollView;
class Text;
} // namespace nd

namespace QovGameLogic {

struct ItemActions;
namespace kit {
class StyledButton;
} // namespace kit

/// The locker: the player tries on the items of one kind at a time, and buys and equips them. It opens over the main
/// menu, whose stage, camera and ball it borrows. Trying on changes only the shop character, never the look.
///
/// Its bodies are split by concern: browsing, the item panel, and purchases.
class CosmeticShop : public FittingRoom {
public:
    static constexpr const char* SceneName = "CosmeticShop";
    /// What `Buy` takes besides the two currencies.
    static constexpr const char* Video = "ADS";

    void SetCurrentCosmeticType(CosmeticType kind);
    /// These wrap around, among the items that suit the look's gender.
    void NextCosmetic() { Browse(1); }
    void PreviousCosmetic() { Browse(-1); }
    void ChangeScreen(int screenID);
    void NextScreen() { ShowScreen(currentScreenId + 1); }
    void PreviousScreen() { ShowScreen(currentScreenId - 1); }
    void ChangeGender() override;
    /// Saves the look and gives the stage back to the menu.
    void CloseCosmeticShop();

    /// Puts the browsed item on the shop character, and shows what can be done with it.
    void UpdateItemInfo();
    void PreviewSkin(int index);

    /// Buys the browsed item in the previewed skin, and puts it on.
    void Buy(const std::string& currency);
    void EquipItem();

    void Update() override;

    /// The browsed item's position in `GetGenderItemList`.
    int currentCosmeticId = 0;
    /// Null when the kind has nothing to show.
    std::shared_ptr<CosmeticItemSO> currentCosmeticItem;
    /// Empty for the blank item.
    std::string currentSkinCode;
    int currentScreenId = 0;

    /// Named "GenderSkin", "Clothing" and "Celebration".
    std::vector<Ref<Node>> screenList;
    /// A child for each screen.
    Ref<Node> sliderDots;
    Event<int> onScreenShown;
    Event<CosmeticType> onKindChanged;
    /// Raised when an item has been paid for.
    Event<> onBought;

    Ref<Node> itemInfoUI, skinButtonContainer, equippedText, processingFeedback;
    Ref<ScrollView> skinRow;
    Ref<Text> itemName, skinName, counterText;
    /// Takes the place of the row for an item with no skins to choose from.
    Ref<Text> note;
    Ref<kit::StyledButton> buySCButton, buyHCButton, buyAdsButton, equipButton, maleButton, femaleButton;

private:
    struct Purchase;

    void Settings() override;
    void PresentCharacter() override;
    void Browse(int step);
    void ShowItem(int position);
    void PreviewCelebration();
    void ShowScreen(int screenID);
    void PlaceBall();

    [[nodiscard]] bool OwnsSkin(const std::string& code) const;
    [[nodiscard]] bool WearsSkin(const std::string& code) const;
    [[nodiscard]] bool HasSkins() const;
    [[nodiscard]] SkinState StateOfSkin(const std::string& code) const;
    void ShowActions(const ItemActions& actions);
    void UpdateSkinList();
    void BuildTiles();
    Routine ScrollToPreviewedSkin();

    void ShowProcessing();
    void WatchVideo(const Purchase& purchase);
    void Pay(const Purchase& purchase);
    void OnPaid(const Purchase& purchase, PurchaseOutcome outcome);
    /// Loads the store again, after the service refused the price shown, and shows the browsed item's new price.
    void ReloadPrices(const std::string& storeId);
    void GrantSkin();
    /// The browsed item was paid for, but the service has not heard which skin it is to have.
    [[nodiscard]] bool IsSkinOwed() const;
    void WearBrowsedItem();

    std::vector<Ref<SkinOption>> m_tiles;
    std::string m_itemOfTiles;
    Ref<Node> m_MainMenu, m_ball;
    bool m_gettingOut = false;
};

} // namespace QovGameLogic
