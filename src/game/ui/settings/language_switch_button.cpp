/*
 * Switches to the language after the applied one in the offered list and puts its name on the
 * button in capitals; an applied language that is not offered changes nothing.
 */
#include "game/ui/settings/language_switch_button.h"

#include "engine/ui/text.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {

void LanguageSwitchButton::Start() {
    subtitle->SetText(ToUpper(LocalizationManager::AppliedLanguage()));
}

void LanguageSwitchButton::SwitchLanguage() {
    const std::vector<MultiFontItem>& offered = LocalizationManager::availableLanguages();
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index].fontCode != LocalizationManager::AppliedLanguage()) continue;
        // The remainder leads from the last back to the first: of three, index 2 gives 3 % 3 = 0.
        const MultiFontItem& next = offered[(index + 1) % offered.size()];
        LocalizationManager::ChangeLanguage(next.fontCode);
        subtitle->SetText(ToUpper(next.LocalizationName));
        return;
    }
}

} // namespace QovGameLogic
