#include "game/ui/settings/language_switch_button.h"

#include "engine/ui/text.h"
#include "game/app/edition/app_events_controller.h"
#include "game/backend/backend_controller.h"
#include "game/data/game_settings.h"
#include "game/modes/challenges/name_randomizer.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/status_bar/profile_view.h"

namespace QovGameLogic {
namespace {

/// The language's own name, as the button shows it before and after a tap alike.
std::string ShownName(const MultiFontItem& language) {
    return ToUpper(language.LocalizationName.empty() ? language.fontCode : language.LocalizationName);
}

/// A name that the game suggested and the player kept follows the language; one that the player typed never changes.
void RenameKeptSuggestion(const std::string& formerForm) {
    Profile& user = *GameSettings::user;
    const std::optional<std::string> renamed = NameRandomizer::InCurrentLanguage(user.name, formerForm);
    if (!renamed || *renamed == user.name) return;
    user.name = *renamed;
    if (AppEventsController::OfflineMode() || AppEventsController::OfflineSpectacleMode()) {
        GameSettings::SavePlayerName(user.name);
    } else if (BackendController::isLogged()) {
        BackendController::UpdatePlayerProfile(user.name, "", "", "", "", nullptr, false);
    }
    ProfileView::Refresh();
}

} // namespace

void LanguageSwitchButton::Start() {
    for (const MultiFontItem& language : LocalizationManager::availableLanguages()) {
        if (language.fontCode == LocalizationManager::AppliedLanguage()) return subtitle->SetText(ShownName(language));
    }
    subtitle->SetText(ToUpper(LocalizationManager::AppliedLanguage()));
}

void LanguageSwitchButton::SwitchLanguage() {
    const std::vector<MultiFontItem>& offered = LocalizationManager::availableLanguages();
    for (std::size_t index = 0; index < offered.size(); ++index) {
        if (offered[index].fontCode != LocalizationManager::AppliedLanguage()) continue;
        const MultiFontItem& next = offered[(index + 1) % offered.size()];
        const std::string formerForm = Localized("SuggestedName");
        LocalizationManager::ChangeLanguage(next.fontCode);
        RenameKeptSuggestion(formerForm);
        subtitle->SetText(ShownName(next));
        return;
    }
}

} // namespace QovGameLogic
