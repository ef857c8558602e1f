/*
 * Fills the player's plate from GameSettings::user: UpdateData writes everything, while Update
 * watches the experience each frame and moves only the bar.
 */
#include "game/ui/status_bar/player_profile_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_settings.h"
#include "game/kit/meters.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
std::string ExperienceTarget(int target) {
    return target > 0 ? "/" + LocalizedDigits(target) : "";
}

void PlayerProfileView::UpdateData() {
    const auto& user = GameSettings::user;
    if (!user) return;
    if (playerName && xpBar) kit::ShowPlateName(*playerName, xpBar->node(), user->name);
    if (level) level->SetText(ToText(user->level()));
    if (prestigy)
        prestigy->SetText(LocalizedDigits(user->xp()) + ExperienceTarget(user->currentLevelPlayerProgression.xp));
    UpdateXPBar(user->xp());
}

void PlayerProfileView::UpdateXPBar(int val) {
    // Needs a loaded user; both callers here check for one first. With 20 of 50, the bar fills to
    // 0.4.
    const int target = GameSettings::user->currentLevelPlayerProgression.xp;
    if (xpBar) xpBar->fillAmount = InverseLerp(0, static_cast<float>(target), static_cast<float>(val));
}

void PlayerProfileView::Update() {
    const auto& user = GameSettings::user;
    // After the exchange oldXp holds the new count, so it is what the bar gets.
    if (user && std::exchange(oldXp, user->xp()) != user->xp()) UpdateXPBar(oldXp);
}

} // namespace QovGameLogic
