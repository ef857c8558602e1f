/*
 * Turns the text of a track into timed notes. Pattern reads one step at a time, from the written
 * notes if there are any and otherwise from rhythm marks played on the score's chords. NotesOf
 * walks over the steps, repeats the pattern to fill a loop, joins holds to the note before them
 * and applies swing, gate and transposition.
 */
#include "score.h"

#include "base/text.h"

#include <cmath>

namespace nd::sound {
namespace {

constexpr int Soft = 62;
constexpr int Plain = 96;
constexpr int Accented = 118;
constexpr int BarsPerSection = 4;

/// What happens on one step of a track.
struct Step {
    std::vector<int> keys;
    int velocity = Plain;
    bool holds = false;
};

struct Chord {
    int root = 0;
    std::vector<int> voicing;
};

// Bar lines only help the reader: "C4 D4 | E4" gives three words.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(Replace(text, "|", " "), ' ');
    std::erase(words, "");
    return words;
}

/// "C4" is 60.
int KeyOf(std::string_view name) {
    // The place in the string is the semitone, the spaces standing for the black keys. "F#3" is 12
    // * (3 + 1) + 5 + 1 = 54.
    const std::size_t semitone = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name[0]);
    const int shift = Contains(name, "#") ? 1 : Contains(name, "b") ? -1 : 0;
    const std::optional<int> octave = name.empty() ? std::nullopt : ParseInt(name.substr(shift == 0 ? 1 : 2));
    if (semitone == std::string_view::npos || !octave) throw std::runtime_error(Format("\"{0}\" is no note", name));
    return 12 * (*octave + 1) + static_cast<int>(semitone) + shift;
}

std::vector<int> KeysOf(std::string_view names) {
    std::vector<int> keys;
    for (const std::string& name : Split(names, '+')) keys.push_back(KeyOf(name));
    return keys;
}

// "C2:C4+E4+G4" has the root 36 and the voicing 60, 64, 67.
std::vector<Chord> ChordsOf(const Score& score) {
    std::vector<Chord> chords;
    for (const std::string& word : Words(score.chords)) {
        const std::vector<std::string> sides = Split(word, ':');
        chords.push_back({KeyOf(sides.at(0)), KeysOf(sides.at(1))});
    }
    return chords;
}

Step WrittenStep(std::string_view word) {
    if (word == "." || word == "-") return {.holds = word == "-"};
    const int velocity = word.ends_with('!') ? Accented : word.ends_with('?') ? Soft : Plain;
    return {KeysOf(word.substr(0, word.find_first_of("!?"))), velocity};
}

Step RhythmStep(char mark, const Chord& chord) {
    switch (mark) {
        case '.': return {};
        case '-': return {.holds = true};
        case 'X': return {chord.voicing, Accented};
        case 'x': return {chord.voicing};
        case 's': return {chord.voicing, Soft};
        case 'r': return {{chord.root}};
        case 'f': return {{chord.root + 7}};
        case 'o': return {{chord.root + 12}};
        // A digit picks one key of the voicing, counted from 1; at() throws for a digit beyond it.
        default: return {{chord.voicing.at(mark - '1')}};
    }
}

/// Reads a track step by step, its pattern repeating.
class Pattern {
public:
    // A drum becomes a chord of its one key, so that the same rhythm marks strike it. The track is
    // kept by reference and must outlive the pattern.
    Pattern(const Score& score, const Track& track)
        : m_track(track),
          m_chords(track.drum ? std::vector<Chord>{{track.drum, {track.drum}}} : ChordsOf(score)),
          m_words(Words(Join(track.notes, " "))),
          m_marks(Join(Words(track.rhythm), "")) {
        // At relies on this: it takes remainders by both sizes.
        if (Size() == 0 || (m_words.empty() && m_chords.empty())) throw std::runtime_error("A track has no notes");
    }

    int Size() const { return static_cast<int>(m_words.empty() ? m_marks.size() : m_words.size()); }

    Step At(int index) const {
        const auto bar = static_cast<std::size_t>(index * m_track.step / Score::BeatsPerBar);
        // One character covers four bars: "x." silences bars 4 to 7, counted from 0. A silenced
        // step is no hold, so a note held up to it ends there.
        if (!m_track.sections.empty() && m_track.sections.at(bar / BarsPerSection) == '.') return {};
        if (!m_words.empty()) return WrittenStep(m_words[index % Size()]);
        return RhythmStep(m_marks[index % Size()], m_chords[bar % m_chords.size()]);
    }

private:
    const Track& m_track;
    std::vector<Chord> m_chords;
    std::vector<std::string> m_words;
    std::string m_marks;
};

} // namespace

std::vector<Note> NotesOf(const Score& score, const Track& track) {
    const Pattern pattern(score, track);
    const int count = score.Loops() ? static_cast<int>(score.bars * Score::BeatsPerBar / track.step) : pattern.Size();
    // Eight bars of quarter-beat steps make 128, which a pattern of 32 fills and one of 48 does
    // not. An effect plays its pattern once and so fits.
    if (count % pattern.Size() != 0) {
        throw std::runtime_error(Format("A pattern of {0} steps does not fit the loop", pattern.Size()));
    }
    const auto timeOf = [&](int index) {
        const double beats = index * track.step;
        // Quarter beats are exact in binary, so == holds. At tempo 120 with a swing of 0.2, the
        // step at beat 0.25 moves from 0.125 to 0.15 seconds.
        const bool isOffSixteenth = std::fmod(beats, 0.5) == 0.25;
        return (beats + (isOffSixteenth ? score.swing * 0.25 : 0)) * 60 / score.tempo;
    };

    std::vector<Note> notes;
    for (int index = 0; index < count; ++index) {
        // The search for holds stops at the end, so a hold that opens the loop does not lengthen
        // its last note.
        int next = index + 1;
        while (next < count && pattern.At(next).holds) ++next;
        // The gate shortens only the last step held. Three steps that end at 0.375 seconds, the
        // last starting at 0.25, with a gate of 0.9 end at 0.3625.
        const double end = std::lerp(timeOf(next - 1), timeOf(next), track.gate);
        const Step step = pattern.At(index);
        for (const int key : step.keys) notes.push_back({timeOf(index), end, key + track.transpose, step.velocity});
    }
    return notes;
}

} // namespace nd::sound
