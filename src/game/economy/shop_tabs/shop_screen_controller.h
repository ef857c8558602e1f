#pragma once

#include "game/prelude.h"

#include "game/economy/shop_tabs/main_menu_shop_btn.h"

namespace QovGameLogic {

/// Chooses the tab with which a tabbed shop opens.
class ShopScreenController : public Component {
public:
    /// The name of that tab's node.
    static inline std::string START_OPTION = "buycoins";
    static inline const StartState START_OPTIONAtStart{START_OPTION};

    void Wake() override {
        for (MainMenuShopBTN* tab : Instances<MainMenuShopBTN>::Active())
            tab->active = tab->node().name == START_OPTION;
    }
};

} // namespace QovGameLogic
