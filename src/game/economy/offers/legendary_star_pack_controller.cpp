/*
 * Shows the supporter pack's pop-up at most once in a run and tells the caller when it is done
 * with. The pop-up never unloads itself: Close only runs the stored callback.
 */
#include "game/economy/offers/legendary_star_pack_controller.h"

#include "engine/ui/text.h"
#include "game/economy/offers/store_legendary_package.h"
#include "game/economy/store/app_store_menu.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/menu/app_main_menu.h"
#include "game/ui/shell/window_turns.h"
#include "protocol/store_offers.h"

namespace QovGameLogic {

void LegendaryStarPackController::Show(Action callback) {
    // Stored before the test, since Close runs it when there is nothing to show. A pack that is
    // not on offer leaves m_alreadyShowed unset, so a later call may still show it.
    m_callback = std::move(callback);
    if (m_alreadyShowed || !StoreLegendaryPackage::IsOnOffer()) return Close();
    m_alreadyShowed = true;
    // A new season's notice may already stand over the menu as it arrives.
    WindowTurns::Open([] { Scenes::LoadAdditive(SceneName); });
}

void LegendaryStarPackController::Close() {
    // Emptied before it runs, so a second Close does nothing.
    if (const Action callback = std::exchange(m_callback, {})) callback();
}

void LegendaryStarPackController::Purchase() {
    Close();
    AppMainMenu::OpenStore(AppStoreMenu::SupporterSession);
}

void LegendaryStarPackController::Start() {
    txtDescription->SetText(Format("VARSKO + {0}\n + {1} {2} + {3} {4}", Localized("UniformKit2022"),
                                   LocalizedDigits(protocol::SupporterPack::Gems), Localized("Gems"),
                                   LocalizedDigits(protocol::SupporterPack::Coins), Localized("Coins")));
}

} // namespace QovGameLogic
