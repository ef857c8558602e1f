#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace nd {

/// A channel that plays one clip. It follows real time, whatever the time scale, and keeps that time with no device
/// too. Changes to its fields are heard from the end of the frame.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    std::shared_ptr<const AudioMixer> mixer;
    std::string group;
    float volume = 1;
    /// A factor of the speed: 2 is an octave up.
    float pitch = 1;
    bool loop = false;

    /// From the beginning, after a delay in real seconds.
    void Play(float delay = 0);
    void Stop();
    /// True from the call of Play on, through the delay.
    bool IsPlaying() const { return m_state != State::Stopped; }

    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Waiting, Sounding };

    void Begin();
    void Continue();
    AudioGroup Levels() const;

    State m_state = State::Stopped;
    double m_startTime = 0;
    /// The seconds of the clip that have been played.
    double m_position = 0;
    std::unique_ptr<AudioVoice> m_voice;
};

} // namespace nd
