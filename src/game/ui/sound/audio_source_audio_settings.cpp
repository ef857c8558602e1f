/*
 * Copies the music or effects volume of `SoundManager` into the audio source on the same node, or
 * logs a warning if it has none.
 */
#include "game/ui/sound/audio_source_audio_settings.h"

#include "engine/audio/audio_source.h"
#include "game/ui/sound/sound_manager.h"

namespace QovGameLogic {

void AudioSourceAudioSettings::Wake() {
    AudioSource* channel = node().Get<AudioSource>();
    if (!channel) return Log::Warn("There is no audio source");
    const SoundManager* manager = SoundManager::instance();
    channel->volume = TypeToConsider == AudioTypes::Music ? manager->musicVolume : manager->audioVolume;
}

} // namespace QovGameLogic
