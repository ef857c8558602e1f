#include "game/ui/status_bar/player_profile_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_settings.h"
#include "game/kit/cut_to_fit.h"
#include "game/ui/localization/localization_manager.h"

namespace QovGameLogic {
namespace {

/// The plate's name may shrink this far, and a longer one is cut, so that it reads on a small phone.
constexpr float SmallestName = 30;

} // namespace

std::string ExperienceTarget(int target) {
    return target > 0 ? "/" + LocalizedDigits(target) : "";
}

void PlayerProfileView::UpdateData() {
    const auto& user = GameSettings::user;
    if (!user) return;
    if (playerName) {
        const float room = playerName->node().Size().x - 2 * playerName->padding.x;
        playerName->SetText(kit::CutToFit(user->name, playerName->style, room, SmallestName));
    }
    if (level) level->SetText(ToText(user->level()));
    if (prestigy)
        prestigy->SetText(LocalizedDigits(user->xp()) + ExperienceTarget(user->currentLevelPlayerProgression.xp));
    UpdateXPBar(user->xp());
}

void PlayerProfileView::UpdateXPBar(int val) {
    const int target = GameSettings::user->currentLevelPlayerProgression.xp;
    if (xpBar) xpBar->fillAmount = InverseLerp(0, static_cast<float>(target), static_cast<float>(val));
}

void PlayerProfileView::Update() {
    const auto& user = GameSettings::user;
    if (user && std::exchange(oldXp, user->xp()) != user->xp()) UpdateXPBar(oldXp);
}

} // namespace QovGameLogic
