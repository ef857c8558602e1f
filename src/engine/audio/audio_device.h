#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"

namespace nd {

/// One clip sounding on the device, for as long as this object lives.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;
    virtual void Adjust(const AudioGroup& levels, bool loop) = 0;
    virtual void Start() = 0;
    virtual bool HasEnded() const = 0;
};

/// Where sound comes out. Until one is opened the game is silent, and sound costs next to nothing.
namespace AudioDevice {

/// The machine's own output, which closes when the program shuts down. False when there is none.
bool Open();
/// An output that only Capture hears, for tests.
bool OpenLoopback();
/// Mixes the next stretch of the loopback output: stereo samples from -1 to 1.
std::vector<float> Capture(double seconds);
void Close();

/// Null when no device is open or it can take no more.
std::unique_ptr<AudioVoice> MakeVoice(const AudioClip& clip);

} // namespace AudioDevice
} // namespace nd
