/*
 * Builds a song by turning chord lists and note text into calls of play. Each part has a cursor in
 * ticks at the same index as in tune.parts; play and rest move that cursor forward, and the
 * accompaniment patterns all go through play. A part must be added before it is written to, and
 * parts with equal total lengths end together whatever the order in which they were written.
 */
#include "data/generator/composer.h"

#include "data/generator/score.h"

#include <stdexcept>

namespace mrv::data {
namespace {

std::string chordText(const std::vector<std::string>& tones) {
    std::string text;
    for (const std::string& tone : tones) text += (text.empty() ? "" : "+") + tone;
    return text;
}

// Lets the note text parser do the work: the pitch is written into a throwaway part and the key of
// its first note is read back. Text that yields no note makes at(0) throw.
int keyOf(std::string_view pitch) {
    Part scratch;
    appendNotes(scratch, pitch, 0, 1);
    return scratch.notes.at(0).key;
}

}  // namespace

std::string transpose(std::string_view pitch, int semitones) {
    static const char* const kNames[] = {"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    // The sum must not fall below 0, because it indexes the name table. Key 45 gives 45 % 12 = 9,
    // "a", and octave 45 / 12 - 1 = 2, so "a2".
    const int key = keyOf(pitch) + semitones;
    return std::string(kNames[key % 12]) + std::to_string(key / 12 - 1);
}

// Only these lengths have a single note text symbol, so sustain throws on a chord of 5 beats,
// while the patterns that count beats in a loop accept one.
std::string beatsText(int beats) {
    switch (beats) {
        case 1:
            return "q";
        case 2:
            return "h";
        case 3:
            return "h.";
        case 4:
            return "w";
        case 6:
            return "w.";
        default:
            throw std::invalid_argument("no length text for " + std::to_string(beats) + " beats");
    }
}

Composer::Composer(int beatsPerMinute, int beatsPerBar) {
    tune.beatsPerMinute = beatsPerMinute;
    tune.beatsPerBar = beatsPerBar;
}

int Composer::addPart(int channel, int program, int volume, int pan) {
    Part part;
    part.channel = channel;
    part.program = program;
    part.volume = volume;
    part.pan = pan;
    tune.parts.push_back(part);
    cursors.push_back(0);
    return static_cast<int>(tune.parts.size()) - 1;
}

void Composer::play(int part, std::string_view notes, int velocity) {
    cursors.at(part) =
        appendNotes(tune.parts.at(part), notes, cursors.at(part), velocity, tune.ticksPerQuarter);
}

void Composer::rest(int part, int beats) {
    cursors.at(part) += beats * tune.ticksPerQuarter;
}

void Composer::sustain(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords)
        play(part, chordText(chord.tones) + ":" + beatsText(chord.beats), velocity);
}

void Composer::arpeggiate(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords) {
        // Two notes come from the root, an octave and an octave plus a fifth above it, and two
        // from the tones. At least one tone is needed; with just one, 1 % 1 = 0 uses it twice.
        const std::vector<std::string> up{transpose(chord.root, 12), transpose(chord.root, 19),
                                          chord.tones.front(), chord.tones.at(1 % chord.tones.size())};
        static constexpr int kOrder[] = {0, 1, 2, 3, 2, 3, 2, 1};
        // The pattern restarts with each chord. Four beats play it once through, three beats stop
        // after six eighths, and each second eighth is 8 softer.
        for (int eighth = 0; eighth < chord.beats * 2; ++eighth) {
            play(part, up[kOrder[eighth % 8]] + ":e", velocity - (eighth % 2) * 8);
        }
    }
}

void Composer::walkBass(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords) {
        for (int beat = 0; beat < chord.beats; ++beat) {
            play(part, (beat % 2 ? transpose(chord.root, 7) : chord.root) + ":q", velocity);
        }
    }
}

void Composer::driveBass(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords) {
        static constexpr int kSteps[] = {0, 0, 7, 0, 0, 7, 12, 7};
        for (int eighth = 0; eighth < chord.beats * 2; ++eighth) {
            // The accent falls on every fourth eighth, that is every second beat, and adds 10, so
            // a velocity above 117 would pass MIDI's top value of 127.
            play(part, transpose(chord.root, kSteps[eighth % 8]) + ":e",
                 velocity + (eighth % 4 == 0 ? 10 : 0));
        }
    }
}

void Composer::offBeats(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords) {
        for (int beat = 0; beat < chord.beats; ++beat)
            play(part, "r:e " + chordText(chord.tones) + ":e", velocity);
    }
}

void Composer::march(int part, const std::vector<Chord>& chords, int velocity) {
    for (const Chord& chord : chords) {
        for (int beat = 0; beat < chord.beats; ++beat) {
            // Over four beats this gives root, chord, fifth, chord, with the chords 12 softer.
            const std::string bass = beat % 4 == 2 ? transpose(chord.root, 7) : chord.root;
            play(part, (beat % 2 ? chordText(chord.tones) : bass) + ":q",
                 beat % 2 ? velocity - 12 : velocity);
        }
    }
}

void Composer::repeatBar(int part, std::string_view bar, int bars, int velocity) {
    for (int i = 0; i < bars; ++i) play(part, bar, velocity);
}

}  // namespace mrv::data
