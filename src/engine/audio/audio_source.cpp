/*
 * Takes a clip through Stopped, Waiting and Sounding: Play sets the start time, LateUpdate begins
 * the clip once that is reached, then adjusts its voice each frame until it ends.
 */
#include "engine/audio/audio_source.h"

#include "engine/time/time.h"

namespace nd {

void AudioSource::Play(float delay) {
    Stop();
    m_state = State::Waiting;
    m_startTime = Time::RealNow() + delay;
    if (delay <= 0) Begin();
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    m_voice.reset();
}

void AudioSource::LateUpdate() {
    // Continue comes first, so a clip that begins below is not advanced by the frame it starts in.
    if (m_state == State::Sounding) Continue();
    if (m_state == State::Waiting && Time::RealNow() >= m_startTime) Begin();
}

void AudioSource::Begin() {
    if (!clip) return Stop();
    m_state = State::Sounding;
    m_position = 0;
    m_voice = AudioDevice::MakeVoice(*clip);
    if (!m_voice) return;
    m_voice->Adjust(Levels(), loop);
    m_voice->Start();
}

void AudioSource::Continue() {
    const AudioGroup levels = Levels();
    m_position += Time::RealDelta() * levels.pitch;
    if (m_voice) m_voice->Adjust(levels, loop);
    // With no voice the position decides: a 3 second clip at pitch 2 ends after 1.5 real seconds.
    const bool hasEnded = m_voice ? m_voice->HasEnded() : !clip || (!loop && m_position >= clip->Seconds());
    if (hasEnded) Stop();
}

AudioGroup AudioSource::Levels() const {
    AudioGroup levels = mixer ? mixer->Group(group) : AudioGroup{};
    levels.gain *= volume;
    levels.pitch *= pitch;
    return levels;
}

} // namespace nd
