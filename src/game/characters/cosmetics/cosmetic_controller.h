#pragma once

#include "game/prelude.h"

#include "game/characters/cosmetics/cosmetic_profile.h"
#include "protocol/catalog.h"

namespace QovGameLogic {

class CosmeticCharacterSettings;
class CosmeticItemSO;

/// What a cosmetic's catalog entry carries in its custom data.
struct CosmeticCustomData {
    std::vector<std::string> skins;
    /// The item can be had for a watched video.
    bool Ads = false;
    ND_FIELDS(skins, Ads)
};

/// The cosmetics service. Its statics hold the player's look and character and know the stores; as a component it
/// is the base of the two screens that change the look, CosmeticShop and CharacterCreation.
class CosmeticController : public Component {
public:
    using StoreItems = std::vector<protocol::StoreItem>;
    /// Gets the object, the skin's code and name, and the item's kind.
    using VisualCallback = std::function<void(Node&, const std::string&, const std::string&, CosmeticType)>;

    /// The component of the open cosmetic screen; null when none is open.
    static CosmeticController* instance();

    // The character and its look.

    /// Builds a character under "CharacterParentRoot". The main player's is built only while none is held, and its look
    /// becomes the current one.
    static Node& NewCharacter(const CosmeticProfile& profile, bool isMainPlayer, bool isShopCharacter);
    /// Writes a look to the profile record, the back end and the preferences.
    static void SaveProfile(const CosmeticProfile& profile);
    /// The look text to build the player's character from.
    static std::string LoadProfile();
    /// Puts an item into the current look and saves it. False for a type that is no slot.
    static bool EquipItem(CosmeticType cosmeticType, const std::string& skinId, const std::string& skinCode);

    // The stores and the catalog.

    /// The item of a store entry, with its prices, name and ownership filled in. Null when it is not packaged.
    static std::shared_ptr<CosmeticItemSO> LoadCosmeticItem(const protocol::StoreItem& item, CosmeticType cosmeticType);
    static std::optional<protocol::CatalogItem> GetCatalogItem(const protocol::StoreItem& item);
    /// The entries of a kind's store that the current look's gender can wear.
    static StoreItems GetGenderItemList(CosmeticType kind);
    /// Puts the free head, body and eye colours into their empty stores.
    static void AddFreeColourItems();
    /// The item with that id in whichever store has it; a blank item when none does.
    static std::shared_ptr<CosmeticItemSO> FindCosmeticItemSO(const std::string& itemId);
    /// Builds a loose object that shows an item, in a random skin when no code is given.
    static void LoadVisualCosmetic(const std::string& itemId, const std::optional<std::string>& skinCode,
                                   const VisualCallback& callback);
    /// The value for a slot after a change of gender.
    static std::string CheckItemGender(CosmeticType type);
    static std::string StringListStringify(const std::vector<std::string>& list);
    /// The id of a kind's n-th packaged item, or the empty text.
    static std::string FindFileName(CosmeticType type, int cosmeticId);

    // Grants. They mirror in the local inventory what the service has already given.

    static void GrantItem(const std::string& itemId);
    /// Names the skin that came with a granted item. Once the service has recorded it, it is marked as new.
    static void GrantSkin(const std::string& itemIdToGrant, const std::string& skinCode);
    /// For a skin that the service recorded by itself.
    static void AddLocalNewSkin(const std::string& itemId, const std::string& skin);
    /// Replaces the item's whole "skins" value.
    static void AddLocalSkin(const std::string& itemId, const std::string& skins);
    /// Nothing when the inventory has no entry for the item.
    static std::optional<std::vector<std::string>> OwnedSkins(const std::string& itemId);

    // The skins that were won and have not been looked at. The list outlasts the run.

    static void AddNewSkinCodeToFeedbackList(const std::string& itemId, const std::string& skinCode);
    /// One entry of that skin, or with no skin all of the item's.
    static void RemoveNewSkinCodeFromFeedbackList(const std::string& itemId,
                                                  const std::optional<std::string>& skinCode = {});
    static int CountNewSkinCodeList();
    static int CountNewSkinCodeOnItemId(const std::string& itemId);
    static std::vector<std::string> GetNewSkinCodeOnItemId(const std::string& itemId);

    // The open screen.

    void Wake() override;
    StoreItems GetGenderItemList() const { return GetGenderItemList(currentCosmeticType); }
    void GetItemCount();
    /// The item's position in `GetGenderItemList`, or -1.
    int GetItemSequentialIndex(const CosmeticItemSO& item) const;
    /// Takes off what the character wears in the kind being browsed.
    static void DeleteOldCosmeticWhenNone(CosmeticCharacterSettings& settings);

    static inline Ref<Node> character;
    static inline const StartState characterAtStart{character};
    static inline Ref<Node> shopCharacter;
    static inline const StartState shopCharacterAtStart{shopCharacter};
    static inline Ref<Node> characterParent;
    static inline const StartState characterParentAtStart{characterParent};
    /// The player's current look.
    static inline CosmeticProfile cosmeticProfile;
    static inline const StartState cosmeticProfileAtStart{cosmeticProfile};
    /// By the name of the kind.
    static inline std::map<std::string, StoreItems> cosmeticStoreItemList;
    static inline const StartState cosmeticStoreItemListAtStart{cosmeticStoreItemList};
    /// A cosmetic screen has opened in this run.
    static inline bool isLoaded = false;
    static inline const StartState isLoadedAtStart{isLoaded};
    /// All the stores have been read.
    static inline bool isStoreLoaded = false;
    static inline const StartState isStoreLoadedAtStart{isStoreLoaded};

    /// Hidden in the offline edition.
    std::vector<Ref<Node>> objectsToHidePremium;
    CosmeticType currentCosmeticType = CosmeticType::None;
    int itemCount = 0;

protected:
    /// `Lost` is an error of the service, or no answer in time.
    enum class SkinAnswer { Recorded, AlreadyOwned, Refused, Lost };

    /// Opens the screen, once the player's data is there.
    virtual void Settings();
    /// Has the service record a skin, and mirrors its answer. `onAnswer` always runs, and also gets the answer's text.
    static void RecordSkin(const std::string& itemId, const std::string& skinCode,
                           std::function<void(SkinAnswer, const std::string&)> onAnswer);

private:
    static inline Ref<CosmeticController> _instance;
    static inline const StartState _instanceAtStart{_instance};
};

} // namespace QovGameLogic
