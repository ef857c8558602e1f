#include <AL/alext.h>
#include <emscripten/emscripten.h>

#include <algorithm>

extern "C" {

ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar*) {
    return nullptr;
}

void alcRenderSamplesSOFT(ALCdevice*, ALCvoid*, ALCsizei) {}

void alGenFilters(ALsizei count, ALuint* filters) {
    std::fill(filters, filters + count, AL_FILTER_NULL);
}

void alDeleteFilters(ALsizei, const ALuint*) {}
void alFilteri(ALuint, ALenum, ALint) {}
void alFilterf(ALuint, ALenum, ALfloat) {}

// The browser's OpenAL sends each source through a gain node of its own to the context's. A filter goes between the
// two: the shelf of a direct low-pass filter on the desktop, whose gain at 5 kHz is gainHF and whose slope is 1. The
// same shelf in the browser's terms has a gain of twice gainHF's decibels, because the browser names the gain far
// above the corner.
// clang-format off
EM_JS(void, alSourceTrebleWEB, (ALuint source, ALfloat gainHF), {
    const context = AL.currentCtx;
    const voice = context && context.sources[source];
    if (!voice) return;
    const next = voice.panner || context.gain;
    if (gainHF >= 1) {
        if (!voice.treble) return;
        voice.gain.disconnect();
        voice.treble.disconnect();
        voice.gain.connect(next);
        voice.treble = null;
        return;
    }
    if (!voice.treble) {
        voice.treble = context.audioCtx.createBiquadFilter();
        voice.treble.type = "highshelf";
        voice.treble.frequency.value = 5000;
        voice.gain.disconnect();
        voice.gain.connect(voice.treble);
        voice.treble.connect(next);
    }
    // The desktop takes no gain below a thousandth.
    voice.treble.gain.value = 40 * Math.log10(Math.max(gainHF, 0.001));
});
// clang-format on
}
