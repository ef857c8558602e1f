/*
 * Plays effects and music through audio sources on one persistent node. An effect or an additive
 * piece of music gets a channel of its own, while the main music reuses a single looping one.
 * `Update` carries volume and pitch changes to the running channels and discards effects that have
 * ended. Volumes live in the preferences and are restored when the shared instance wakes.
 */
#include "game/ui/sound/sound_manager.h"

#include "base/package.h"
#include "engine/audio/audio_source.h"
#include "platform/preferences.h"

namespace QovGameLogic {
namespace {

using platform::Preferences;

// Players' volumes are stored under these keys, so renaming one would lose the saved setting.
constexpr std::string_view MusicVolumeKey = "META_MUSICCONFIG";
constexpr std::string_view AudioVolumeKey = "META_AUDIOCONFIG";

Ref<SoundManager> theInstance;
const StartState theInstanceAtStart{theInstance};

/// One entry for each clip that the build rendered into a folder.
std::vector<SoundProperty> LoadClips(std::string_view folder, const std::string& group) {
    std::vector<SoundProperty> list;
    for (const std::string& path : Package::List(folder, ".ogg")) {
        // The file name without its ending becomes the clip's id: `click.ogg` is played as
        // `click`.
        list.push_back({std::filesystem::path(path).stem(), AudioClip::Load(path), group});
    }
    return list;
}

void Discard(AudioSource& channel) {
    channel.Stop();
    channel.DestroyComponent();
}

void Store(std::string_view key, float volume) {
    Preferences::SetFloat(key, volume);
    Preferences::Save();
}

} // namespace

SoundManager* SoundManager::instance() {
    if (!theInstance) {
        // Woken by hand as well: inside a scene's builder it would wake only after the caller had used it.
        Node::CreatePersistent("SoundManager").Add<SoundManager>().Wake();
    }
    return theInstance;
}

void SoundManager::Wake() {
    // `instance` wakes the manager by hand, so a repeated call on the same object must do nothing.
    // Another copy removes its node.
    if (theInstance) {
        if (!theInstance.Is(this)) node().Destroy();
        return;
    }
    theInstance = this;
    node().MakePersistent();
    LoadBank();
    // The bank comes first because the channel takes its mixer from it, and the volumes come last
    // because restoring them writes to this channel.
    musicsSource = AddChannel({}, 0, true);
    RestoreVolumes();
}

void SoundManager::LoadBank() {
    const Json bank = Package::ReadJson("audio/bank.json");
    mixer = std::make_shared<AudioMixer>(FromJson<AudioMixer>(bank["mixer"]));
    ReadJson(bank["comboPitches"], comboPitches);
    newMusics = LoadClips("sounds/music", "Music");
    newSfxs = LoadClips("sounds/effects", "Effects");
    const auto following = FromJson<std::set<std::string>>(bank["pitchInfluence"]);
    for (SoundProperty& effect : newSfxs) effect.pitchInfluence = following.contains(effect.name);
}

void SoundManager::RestoreVolumes() {
    // Asked once, before the first change stores the music key itself. That key answers for both
    // volumes.
    const bool wereStored = Preferences::HasKey(MusicVolumeKey);
    // Music goes first: `Capped` would hold it to `musicLimit` once `audioVolume` is above 0.
    OnChangeMusicVolume(wereStored ? Preferences::GetFloat(MusicVolumeKey) : 1);
    OnChangeAudioVolume(wereStored ? Preferences::GetFloat(AudioVolumeKey) : 1);
}

void SoundManager::PlaySound(std::string_view sound, bool repeat, int pitch, float delay) {
    const SoundProperty* property = GetSoundProperty(newSfxs, sound);
    if (!property) return Log::Fault(Format("SoundManager: Sound {0} Not found", sound));

    AudioSource& channel = AddChannel(*property, audioVolume, repeat);
    // Set before it starts, or the attack of a short effect would be heard at the wrong pitch.
    if (property->pitchInfluence) channel.pitch = PitchOfStep(comboPitch);
    // A step of 0 or more replaces the combo's pitch set above; a negative one leaves the pitch
    // alone.
    if (pitch >= 0) channel.pitch = PitchOfStep(pitch);
    channel.Play(delay);
    m_effects.push_back({channel, *property});
}

// Stops every running copy of the effect. Their entries stay in the list until `Update` clears
// them.
void SoundManager::StopSound(std::string_view sound) {
    if (!GetSoundProperty(newSfxs, sound)) return Log::Warn(Format("Sound Not Found: {0}", sound));
    for (const Effect& effect : m_effects) {
        if (effect.property.name == sound) effect.channel->Stop();
    }
}

void SoundManager::PlayMusic(std::string_view music, bool additive) {
    const SoundProperty* property = GetSoundProperty(newMusics, music);
    if (!property) return Log::Fault(Format("SoundManager: Music {0} Not found", music));

    if (additive) {
        m_musicSources.emplace_back(AddChannel(*property, HeardMusicVolume(), true))->Play();
        return;
    }
    // A request for the main music ends the additive pieces even if that music is already playing,
    // in which case it goes on without a restart.
    StopAdditiveMusic();
    if (PlayingMusic() == music) return;

    // A match that is left in the middle of a swipe must not leave the menu's music muffled.
    SnapshotTransition(GAMEPLAY_SNAPSHOT);
    m_music = music;
    musicsSource->clip = property->audio;
    musicsSource->group = property->group;
    musicsSource->volume = HeardMusicVolume();
    musicsSource->Play();
}

void SoundManager::StopAdditiveMusic() {
    // The list is emptied before the channels are destroyed, so it keeps no reference to them.
    for (const Ref<AudioSource>& channel : std::exchange(m_musicSources, {})) Discard(*channel);
}

void SoundManager::StopAll() {
    for (const Effect& effect : std::exchange(m_effects, {})) Discard(*effect.channel);
    StopAdditiveMusic();
    // Only stopped, not discarded, since `PlayMusic` uses this channel again.
    musicsSource->Stop();
}

void SoundManager::SnapshotTransition(const std::string& snapshot) {
    if (!mixer->TransitionTo(snapshot)) Log::Fault("SoundManager: mixer not found with this string - " + snapshot);
}

// With a limit of 0.5, a value of 0.8 becomes 0.5 while effects are audible, but stays 0.8 while
// `audioVolume` is 0.
float SoundManager::Capped(float value, float limit) const {
    // Only while effects are heard: the volumes restored at waking, and a sound raised from silence, are taken whole.
    return std::clamp(audioVolume > 0 ? std::min(value, limit) : value, 0.0f, 1.0f);
}

void SoundManager::OnChangeMusicVolume(float value) {
    musicVolume = Capped(value, musicLimit);
    musicsSource->volume = HeardMusicVolume();
    Store(MusicVolumeKey, musicVolume);
}

// Effects that are already playing take the new volume at the next `Update`, whereas a music
// change reaches the main channel at once.
void SoundManager::OnChangeAudioVolume(float value) {
    audioVolume = Capped(value, audioLimit);
    Store(AudioVolumeKey, audioVolume);
}

// Returns the first entry with that name, or null. The pointer leads into the list and holds only
// while the list is not changed.
const SoundProperty* SoundManager::GetSoundProperty(const std::vector<SoundProperty>& list, std::string_view id) {
    const auto found = std::ranges::find(list, id, &SoundProperty::name);
    return found == list.end() ? nullptr : &*found;
}

std::vector<std::string> SoundManager::PlayingSounds() const {
    std::vector<std::string> ids;
    for (const Effect& effect : m_effects) {
        if (effect.channel->IsPlaying()) ids.push_back(effect.property.name);
    }
    return ids;
}

std::string SoundManager::PlayingMusic() const {
    return musicsSource->IsPlaying() ? m_music : "";
}

void SoundManager::Update() {
    // A copy turned away in `Wake` has not created its music channel, which is needed below.
    if (!theInstance.Is(this)) return;

    for (const auto& [channel, property] : m_effects) {
        channel->volume = audioVolume;
        // The pitch follows the combo for as long as the effect plays, not just at its start.
        if (property.pitchInfluence) channel->pitch = PitchOfStep(comboPitch);
        if (!channel->IsPlaying()) Discard(*channel);
    }
    std::erase_if(m_effects, [](const Effect& effect) { return !effect.channel->IsPlaying(); });

    musicsSource->volume = HeardMusicVolume();
    for (const Ref<AudioSource>& channel : m_musicSources) channel->volume = HeardMusicVolume();
}

// Sets up a channel without starting it. The main music's channel is made from an empty property,
// and `PlayMusic` gives it a clip later.
AudioSource& SoundManager::AddChannel(const SoundProperty& property, float volume, bool loop) {
    AudioSource& channel = node().Add<AudioSource>();
    channel.clip = property.audio;
    channel.mixer = mixer;
    channel.group = property.group;
    channel.volume = volume;
    channel.loop = loop;
    return channel;
}

// Turns a step into a playback rate, where 12 semitones double it. With a table of 0, 2, 4 and no
// transposition, step 5 is clamped to the last entry, and 4 semitones give 2^(4/12), about 1.26.
// An empty table has no last entry to clamp to, so it returns the normal rate first.
float SoundManager::PitchOfStep(int step) const {
    if (comboPitches.empty()) return 1;
    const float semitones = comboPitches[std::clamp(step, 0, static_cast<int>(comboPitches.size()) - 1)];
    return std::exp2((semitones + transpose) / 12);
}

} // namespace QovGameLogic
