#include "engine/audio/audio_device.h"

#include "base/log.h"
#include "base/package.h"
#include "engine/audio/sound_file.h"
#include "engine/core/application.h"
#include "engine/core/immortal.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace nd {
namespace {

/// An open device with the clips that it has been given.
class Output {
public:
    Output(ALCdevice* device, ALCcontext* context) : m_device(device), m_context(context) {
        alcMakeContextCurrent(context);
        alGenFilters(1, &m_filter);
        alFilteri(m_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }

    Output(const Output&) = delete;

    ~Output() {
        for (const ALuint source : m_sources) alDeleteSources(1, &source);
        for (const auto& [path, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &m_filter);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    ALCdevice* Device() const { return m_device; }

    /// 0 on failure.
    ALuint AddSource(const AudioClip& clip) {
        const ALuint buffer = BufferOf(clip);
        ALuint source = 0;
        if (buffer) alGenSources(1, &source);
        if (!source) return 0;
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // The clips are finished stereo mixes, which must not be placed in a virtual room again.
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        m_sources.insert(source);
        return source;
    }

    void RemoveSource(ALuint source) {
        alDeleteSources(1, &source);
        m_sources.erase(source);
    }

    /// A source copies a filter's values, so one filter serves them all.
    void SetTreble(ALuint source, float treble) const {
#ifdef __EMSCRIPTEN__ // The browser's sources take no filters, but a shelf of the same shape.
        alSourceTrebleWEB(source, treble);
#else
        alFilterf(m_filter, AL_LOWPASS_GAINHF, treble);
        alSourcei(source, AL_DIRECT_FILTER, treble < 1 ? static_cast<ALint>(m_filter) : AL_FILTER_NULL);
#endif
    }

private:
    ALuint BufferOf(const AudioClip& clip) {
        const auto [entry, isNew] = m_buffers.try_emplace(clip.Path(), 0);
        if (!isNew) return entry->second;

        const std::optional<Wave> wave = SoundFile::Decode(Package::ReadText(clip.Path()).value_or(""));
        if (!wave) {
            Log::Fault("The sound " + clip.Path() + " is damaged");
            return 0;
        }
        const std::span samples(wave->samples);
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                     Wave::SampleRate);
        return entry->second;
    }

    ALCdevice* m_device;
    ALCcontext* m_context;
    ALuint m_filter = 0;
    std::map<std::string, ALuint> m_buffers;
    std::set<ALuint> m_sources;
};

std::shared_ptr<Output>& TheOutput() {
    return Immortal<std::shared_ptr<Output>>();
}

/// A new run opens its own device if it wants one.
const StartState outputAtStart{[] { TheOutput().reset(); }, [] { return !TheOutput(); }};

class Voice final : public AudioVoice {
public:
    Voice(std::weak_ptr<Output> output, ALuint source) : m_output(std::move(output)), m_source(source) {}

    ~Voice() override {
        if (const auto output = m_output.lock()) output->RemoveSource(m_source);
    }

    void Adjust(const AudioGroup& levels, bool loop) override {
        const auto output = m_output.lock();
        if (!output) return;
        alSourcef(m_source, AL_GAIN, levels.gain);
        alSourcef(m_source, AL_PITCH, levels.pitch);
        alSourcei(m_source, AL_LOOPING, loop);
        output->SetTreble(m_source, levels.treble);
    }

    void Start() override { alSourcePlay(m_source); }

    bool HasEnded() const override {
        ALint state = AL_STOPPED;
        if (!m_output.expired()) alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state == AL_STOPPED;
    }

private:
    std::weak_ptr<Output> m_output;
    ALuint m_source;
};

#ifndef __EMSCRIPTEN__ // A browser plays through its own sound, and loads no libraries.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

/// Left alone, they print a page about every sound server and card that they try.
void HushLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", false);

#ifndef __EMSCRIPTEN__
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Not linked, because a machine need not have ALSA. It stays loaded, or it would forget the handler.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
#endif
}

bool Adopt(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context) {
        if (device) alcCloseDevice(device);
        Log::Warn("There is no audio device, so the game will be silent");
        return false;
    }
    TheOutput() = std::make_shared<Output>(device, context);
    return true;
}

} // namespace

bool AudioDevice::Open() {
    Close();
    HushLibraries();
    Application::Quitting().Add(Application::WholeRun(), Close);
#ifdef __EMSCRIPTEN__
    // The browser mixes in periods of its own, and refuses a context that asks for others.
    constexpr ALCint Attributes[] = {0};
#else
    // Short mixing periods: a kick that sounds late spoils the player's timing.
    constexpr ALCint Attributes[] = {ALC_REFRESH, 100, 0};
#endif
    return Adopt(alcOpenDevice(nullptr), Attributes);
}

bool AudioDevice::OpenLoopback() {
    Close();
    constexpr ALCint Attributes[] = {ALC_FREQUENCY,
                                     Wave::SampleRate,
                                     ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
}

std::vector<float> AudioDevice::Capture(double seconds) {
    const auto frames = static_cast<ALCsizei>(seconds * Wave::SampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames) * Wave::Channels);
    if (TheOutput()) alcRenderSamplesSOFT(TheOutput()->Device(), samples.data(), frames);
    return samples;
}

void AudioDevice::Close() {
    TheOutput().reset();
}

std::unique_ptr<AudioVoice> AudioDevice::MakeVoice(const AudioClip& clip) {
    const ALuint source = TheOutput() ? TheOutput()->AddSource(clip) : 0;
    return source ? std::make_unique<Voice>(TheOutput(), source) : nullptr;
}

} // namespace nd
