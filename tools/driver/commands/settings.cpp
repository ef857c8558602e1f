#include "driver/command.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic::driving {
namespace {

/// What the settings panel switches, as the services that keep it hold it.
void ReportSettings(Json& state) {
    const SoundManager& sound = *SoundManager::instance();
    state.Set("music", sound.musicVolume).Set("sound", sound.audioVolume);
    state.Set("language", LocalizationManager::AppliedLanguage());
}

const StateRegistration settings{ReportSettings};

} // namespace
} // namespace QovGameLogic::driving
