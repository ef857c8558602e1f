#pragma once

// The browser's OpenAL has neither a loopback device nor filters. These are the names that the engine uses, with
// the standard values, and the one call that stands in for a filter; the calls are in openal_extensions.cpp.

#include <AL/al.h>
#include <AL/alc.h>

#define ALC_FORMAT_CHANNELS_SOFT 0x1990
#define ALC_FORMAT_TYPE_SOFT 0x1991
#define ALC_STEREO_SOFT 0x1501
#define ALC_FLOAT_SOFT 0x1406
#define AL_DIRECT_CHANNELS_SOFT 0x1033

#define AL_FILTER_TYPE 0x8001
#define AL_FILTER_NULL 0x0000
#define AL_FILTER_LOWPASS 0x0001
#define AL_LOWPASS_GAINHF 0x0002
#define AL_DIRECT_FILTER 0x20005

#ifdef __cplusplus
extern "C" {
#endif

/// Always null: a browser renders sound only to its speakers.
ALCdevice* alcLoopbackOpenDeviceSOFT(const ALCchar* deviceName);
void alcRenderSamplesSOFT(ALCdevice* device, ALCvoid* buffer, ALCsizei samples);

/// Filter objects are accepted and have no effect: a source's treble is set with alSourceTrebleWEB instead.
void alGenFilters(ALsizei count, ALuint* filters);
void alDeleteFilters(ALsizei count, const ALuint* filters);
void alFilteri(ALuint filter, ALenum parameter, ALint value);
void alFilterf(ALuint filter, ALenum parameter, ALfloat value);

/// What a direct low-pass filter with that AL_LOWPASS_GAINHF does to the source; 1 takes the filter away.
void alSourceTrebleWEB(ALuint source, ALfloat gainHF);

#ifdef __cplusplus
}
#endif
