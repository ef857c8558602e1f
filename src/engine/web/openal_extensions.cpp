#include <AL/alext.h>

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
}
