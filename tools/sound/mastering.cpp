#include "mastering.h"

#include "base/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace nd::sound {
namespace {

/// How long the last notes of a loop ring on.
constexpr double TailSeconds = 3;
/// Below full scale by more than the Vorbis encoding overshoots a peak (half a decibel, as measured).
constexpr float Ceiling = 0.89f;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * Wave::SampleRate) * Wave::Channels;
}

void AddSweep(const Sweep& sweep, Samples& samples) {
    Random random(1);
    double phase = 0;
    double low = 0;
    double band = 0;
    const std::size_t count = std::min(SampleCount(sweep.seconds), samples.size());
    for (std::size_t at = 0; at < count; at += Wave::Channels) {
        const double progress = static_cast<double>(at) / static_cast<double>(count);
        const double hertz = sweep.from * std::pow(sweep.to / sweep.from, progress);
        const double turn = 2 * std::numbers::pi * hertz / Wave::SampleRate;
        phase += turn;
        // A state-variable filter, of which the band-pass output is heard.
        low += turn * band;
        band += turn * (random.Range(-1.0f, 1.0f) - low - 0.5 * band);

        const double envelope = std::min(1.0, progress * sweep.seconds / sweep.attack) * std::pow(1 - progress, 2);
        const auto value = static_cast<float>(sweep.gain * envelope * (sweep.noise ? band : std::sin(phase)));
        samples[at] += value;
        samples[at + 1] += value;
    }
}

/// What rings on past the end is heard over the beginning, as it would be if the band played on.
void FoldIntoLoop(Samples& samples, std::size_t length) {
    for (std::size_t at = length; at < samples.size(); ++at) samples[at - length] += samples[at];
    samples.resize(length);
}

/// An effect sounds at once and dies away to nothing.
void Trim(Samples& samples) {
    const float peak = std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
    const auto isHeard = [&](float sample) { return std::abs(sample) > peak / 300; };
    const auto first = std::ranges::find_if(samples, isHeard) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + first / Wave::Channels * Wave::Channels);

    const std::size_t fade = samples.size() / 4;
    for (std::size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

/// The root mean square of the loudest stretch of that length.
double Loudest(std::span<const float> samples, double seconds) {
    const std::size_t window = SampleCount(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t at = 0; at < samples.size(); ++at) {
        energy += samples[at] * samples[at];
        if (at >= window) energy -= samples[at - window] * samples[at - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

/// Leaves quiet samples alone and bends loud ones under the ceiling.
float Limited(float sample) {
    constexpr float Knee = 0.6f;
    const float excess = std::abs(sample) - Knee;
    if (excess <= 0) return sample;
    return std::copysign(Knee + (Ceiling - Knee) * std::tanh(excess / (Ceiling - Knee)), sample);
}

} // namespace

Wave Master(const Score& score, Performance& performance) {
    Samples samples = performance.Play(score, score.Length() + (score.Loops() ? TailSeconds : 0));
    for (const Sweep& sweep : score.sweeps) AddSweep(sweep, samples);
    if (score.Loops()) {
        FoldIntoLoop(samples, SampleCount(score.Length()));
    } else {
        Trim(samples);
    }

    const double level = Loudest(samples, score.Loops() ? 4 : 0.1);
    if (level < 1e-4) throw std::runtime_error("The score is silent");
    const auto gain = static_cast<float>(std::pow(10, score.loudness / 20) / level);

    Wave wave;
    wave.samples.reserve(samples.size());
    for (const float sample : samples)
        wave.samples.push_back(static_cast<std::int16_t>(Limited(sample * gain) * 32767));
    return wave;
}

} // namespace nd::sound
