/*
 * Renders a score's tracks to interleaved stereo samples with FluidSynth. Play gives each track
 * the channel of its place in the score, and EventsOf counts channels the same way, so the two
 * must stay in step. The notes become key events sorted by frame, and the synth renders up to each
 * event before it receives it. One synth serves score after score, so Play has to leave it quiet.
 */
#include "performance.h"

#include "base/wave.h"

#include <fluidsynth.h>

#include <algorithm>

namespace nd::sound {
namespace {

constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;

// Compared member by member in the order declared, so frame and velocity must stay first. When a
// key repeats at frame 500, {500, 0} sorts before {500, 96}; the other way round, the release
// would end the new note.
struct KeyEvent {
    int frame;
    /// 0 releases the key, and so sorts before a press on the same frame.
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

int FrameAt(double seconds) {
    return static_cast<int>(seconds * Wave::SampleRate);
}

std::vector<KeyEvent> EventsOf(const Score& score) {
    std::vector<KeyEvent> events;
    int channel = 0;
    for (const Track& track : score.tracks) {
        for (const Note& note : NotesOf(score, track)) {
            events.push_back({FrameAt(note.start), note.velocity, channel, note.key});
            // A drum rings out.
            if (!track.drum) events.push_back({FrameAt(note.end), 0, channel, note.key});
        }
        ++channel;
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

struct Performance::Synth {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    // Keeps this value if the synth cannot be made, so that the constructor's one check covers
    // both failures.
    int font = FLUID_FAILED;

    ~Synth() {
        // The synth still uses its settings, so it goes first.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    void Assign(int channel, const Track& track) const {
        if (fluid_synth_program_select(synth, channel, font, track.drum ? DrumBank : 0, track.program) != FLUID_OK) {
            throw std::runtime_error("The sound font lacks the program " + std::to_string(track.program));
        }
        fluid_synth_cc(synth, channel, VolumeControl, track.volume);
        // 64 is the MIDI centre: a pan of -64 gives 0, hard left, and 63 gives 127, hard right.
        fluid_synth_cc(synth, channel, PanControl, 64 + track.pan);
        fluid_synth_cc(synth, channel, ReverbControl, track.reverb);
    }
};

Performance::Performance(const std::string& soundFont) : m_synth(std::make_unique<Synth>()) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_t* settings = m_synth->settings;
    // The synth takes up its settings when it is created, so they are all set before that. Its
    // rate must be the one FrameAt counts in.
    fluid_settings_setnum(settings, "synth.sample-rate", Wave::SampleRate);
    fluid_settings_setnum(settings, "synth.gain", 1);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.45);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.midi-channels", 32);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // The font is compressed, and unpacking all of it would take longer than the rendering.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);

    m_synth->synth = new_fluid_synth(settings);
    if (m_synth->synth) m_synth->font = fluid_synth_sfload(m_synth->synth, soundFont.c_str(), false);
    if (m_synth->font == FLUID_FAILED) throw std::runtime_error("Cannot load the sound font " + soundFont);
}

// Defined here, where Synth is complete, as the unique_ptr needs in order to delete it.
Performance::~Performance() = default;

Samples Performance::Play(const Score& score, double seconds) {
    fluid_synth_t* synth = m_synth->synth;
    int channel = 0;
    for (const Track& track : score.tracks) m_synth->Assign(channel++, track);

    const int length = FrameAt(seconds);
    Samples samples(static_cast<std::size_t>(length) * Wave::Channels);
    int played = 0;
    // Renders from where the last call stopped. Events at frames 0, 500 and 500 render 0, 500 and
    // 0 frames; one past the end is cut to length.
    const auto playUntil = [&](int frame) {
        float* out = samples.data() + static_cast<std::ptrdiff_t>(played) * Wave::Channels;
        const int count = std::min(frame, length) - played;
        if (count > 0) fluid_synth_write_float(synth, count, out, 0, Wave::Channels, out, 1, Wave::Channels);
        played += count;
    };
    for (const KeyEvent& event : EventsOf(score)) {
        playUntil(event.frame);
        // A velocity of 0 releases the key, as in MIDI.
        fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
    }
    playUntil(length);

    // Nothing of this score, not even its echo, may leak into the next.
    fluid_synth_all_sounds_off(synth, -1);
    Samples discarded(std::size_t{Wave::SampleRate} * Wave::Channels);
    fluid_synth_write_float(synth, Wave::SampleRate, discarded.data(), 0, 2, discarded.data(), 1, 2);
    return samples;
}

} // namespace nd::sound
