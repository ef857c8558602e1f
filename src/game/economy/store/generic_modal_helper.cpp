/*
 * Asks the player in a yes/no alert whether to go to the store for what is short, and opens it at
 * the matching session on yes. The opening step is handed over as a callback, so nothing is
 * unloaded or opened before the answer.
 */
#include "game/economy/store/generic_modal_helper.h"

#include "game/economy/store/app_store_menu.h"
#include "game/ui/alerts/alert_box.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"

namespace QovGameLogic {

void GenericModalHelper::OpenStoreModal(StoreModalType storeType, std::string sceneToUnload) {
    // Captures copies, as the answer may come after this call's own arguments are gone.
    const auto openStore = [storeType, sceneToUnload] {
        if (!sceneToUnload.empty()) Scenes::Unload(sceneToUnload);
        AppMainMenu::OpenStore(storeType == StoreModalType::Gem     ? AppStoreMenu::GemsSession
                               : storeType == StoreModalType::Coins ? AppStoreMenu::CoinsSession
                                                                    : 0);
    };
    // The enumerator's name is part of the text's key, as in StoreWanted_Gem, so renaming one
    // means renaming its text.
    const std::string wanted = Localized("StoreWanted_" + EnumName(storeType));
    // The money that is short, beside the question; a bag is none.
    const AlertPicture picture = storeType == StoreModalType::Gem     ? AlertPicture::Gems
                                 : storeType == StoreModalType::Coins ? AlertPicture::Coins
                                                                      : AlertPicture::Notice;
    AlertBox::Alert(Localized("Ooops"), Localized("You don't have enought {0}, do you wanna buy some?", wanted),
                    AlertBox::ALERT_YN, {}, openStore, {}, false, picture);
}

} // namespace QovGameLogic
