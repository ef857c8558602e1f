/*
 * Hides the badge at start unless the user is exactly at Level and the stored level is lower; an
 * absent preference reads as Level - 1, so not yet announced.
 */
#include "game/app/widgets/button_notification.h"

#include "game/data/game_settings.h"
#include "platform/preferences.h"

namespace QovGameLogic {

void ButtonNotification::Start() {
    const bool atLevel = GameSettings::user && GameSettings::user->level() == Level;
    const bool announced = platform::Preferences::GetInt("UNLOCK_BY_LEVEL", Level - 1) >= Level;
    if (!atLevel || announced) node().SetActive(false);
}

} // namespace QovGameLogic
