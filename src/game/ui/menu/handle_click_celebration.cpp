/*
 * Fades the character that it finds in the scene into the celebration from the player's cosmetic
 * profile; without an ActorAnimation a click does nothing.
 */
#include "game/ui/menu/handle_click_celebration.h"

#include "game/characters/animation/actor_animation.h"
#include "game/characters/cosmetics/cosmetic_profile.h"
#include "game/data/game_settings.h"

namespace QovGameLogic {

void HandleClickCelebration::OnClick() {
    constexpr float FadeSeconds = 0.1f;
    if (auto* animation = FindComponent<ActorAnimation>()) {
        animation->CrossFade(
            CosmeticProfile{GameSettings::user->cosmeticProfile}.GetCosmeticId(CosmeticType::Celebration), FadeSeconds);
    }
}

} // namespace QovGameLogic
