#pragma once

#include "base/record.h"

/// Scores as content/audio/README.md describes them.
namespace nd::sound {

struct Track {
    int program = 0;
    /// A key of the drum kit; 0 for a pitched instrument.
    int drum = 0;
    int volume = 100;
    int pan = 0;
    int reverb = 30;
    int transpose = 0;
    double step = 0.25;
    double gate = 0.9;
    std::vector<std::string> notes;
    std::string rhythm;
    std::string sections;

    ND_FIELDS(program, drum, volume, pan, reverb, transpose, step, gate, notes, rhythm, sections)
};

/// A sine or a band of noise that glides from one frequency to another: thumps and whooshes.
struct Sweep {
    bool noise = false;
    double from = 440;
    double to = 440;
    double seconds = 0.2;
    double attack = 0.001;
    double gain = 0.1;

    ND_FIELDS(noise, from, to, seconds, attack, gain)
};

struct Score {
    double tempo = 120;
    double swing = 0;
    /// Music loops over this many bars; 0 for an effect.
    int bars = 0;
    /// An effect's greatest length.
    double seconds = 1;
    double loudness = -18;
    std::string chords;
    std::vector<Track> tracks;
    std::vector<Sweep> sweeps;

    ND_FIELDS(tempo, swing, bars, seconds, loudness, chords, tracks, sweeps)

    static constexpr int BeatsPerBar = 4;

    bool Loops() const { return bars > 0; }
    double Length() const { return Loops() ? bars * BeatsPerBar * 60 / tempo : seconds; }
};

struct Note {
    /// In seconds.
    double start = 0;
    double end = 0;
    int key = 0;
    int velocity = 0;
};

/// Everything that one track of a score plays. Throws std::runtime_error for what it cannot read.
std::vector<Note> NotesOf(const Score& score, const Track& track);

} // namespace nd::sound
