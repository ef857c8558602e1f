#pragma once

#include "game/prelude.h"

namespace nd {
class AudioClip;
class AudioMixer;
class AudioSource;
} // namespace nd

namespace QovGameLogic {

struct SoundProperty {
    std::string name;
    std::shared_ptr<const AudioClip> audio;
    std::string group;
    /// While it plays, the effect follows the combo pitch.
    bool pitchInfluence = false;
};

/// Plays every effect and piece of music by its id, at the player's volumes. The bank is content/audio/.
class SoundManager : public Component {
public:
    static constexpr const char* GAMEPLAY_SNAPSHOT = "GameplayBaseJam";
    static constexpr const char* GAMEPLAY_DUBSTEP_SNAPSHOT = "GameplayDubJam";

    /// Never null: made on first use, and kept across scenes.
    static SoundManager* instance();

    /// `pitch` is an index into comboPitches, or -1 for the clip's own pitch. `delay` is in real seconds.
    void PlaySound(std::string_view sound, bool repeat = false, int pitch = -1, float delay = 0);
    void StopSound(std::string_view sound);
    /// Asking for the music that is already on the main channel lets it play on.
    void PlayMusic(std::string_view music, bool additive = false);
    void StopAdditiveMusic();
    void StopAll();
    void SnapshotTransition(const std::string& snapshot);

    /// The player's choices, which are stored.
    void OnChangeMusicVolume(float value);
    void OnChangeAudioVolume(float value);
    /// Silences the music until UnmuteMusic or the end of `owner`, leaving the player's choice alone.
    void MuteMusic(const Object& owner) { m_musicMutedBy = RefBase{&owner}; }
    void UnmuteMusic() { m_musicMutedBy = {}; }

    static const SoundProperty* GetSoundProperty(const std::vector<SoundProperty>& list, std::string_view id);
    /// The ids of the effects that are playing or waiting out their delay, oldest first.
    std::vector<std::string> PlayingSounds() const;
    /// The id on the main channel; empty when that is stopped.
    std::string PlayingMusic() const;

    void Wake() override;
    void Update() override;

    std::vector<SoundProperty> newMusics;
    std::vector<SoundProperty> newSfxs;
    std::shared_ptr<AudioMixer> mixer;
    Ref<AudioSource> musicsSource;

    /// From 0 to 1, capped at their limits once effects are heard. Change them through the OnChange operations.
    float audioVolume = 0;
    float musicVolume = 0;
    float audioLimit = 0.75f;
    float musicLimit = 1;

    /// The match's combo count: an index into comboPitches.
    int comboPitch = 0;
    /// In semitones, as is the transposition that is added to each.
    std::vector<float> comboPitches;
    float transpose = -4;

private:
    struct Effect {
        Ref<AudioSource> channel;
        SoundProperty property;
    };

    void LoadBank();
    void RestoreVolumes();
    AudioSource& AddChannel(const SoundProperty& property, float volume, bool loop);
    float PitchOfStep(int step) const;
    float HeardMusicVolume() const { return m_musicMutedBy.IsAlive() ? 0 : musicVolume; }
    /// Within 0 and 1, and no more than the limit while effects are heard.
    [[nodiscard]] float Capped(float value, float limit) const;

    std::vector<Effect> m_effects;
    std::vector<Ref<AudioSource>> m_musicSources;
    std::string m_music;
    RefBase m_musicMutedBy;
};

} // namespace QovGameLogic
