#pragma once

#include "data/generator/midi.h"

#include <string>
#include <string_view>
#include <vector>

namespace mrv::data {

// A chord held for some beats: its root in the bass register and the tones voiced above it, both as
// note text pitches ("d2", {"d4", "f#4", "a4"}).
struct Chord {
    std::string root;
    std::vector<std::string> tones;
    int beats;
};

// Writes a song part by part; each part keeps its own place in time, so melody, harmony and drums
// are written one after the other and sound together.
class Composer {
  public:
    Composer(int beatsPerMinute, int beatsPerBar);

    int addPart(int channel, int program, int volume, int pan = 64);
    void play(int part, std::string_view notes, int velocity);
    void rest(int part, int beats);

    // Harmony written from a chord list: held chords, a rising and falling arpeggio in eighths, a bass
    // of root and fifth, off-beat chords, or a march of bass note and chord.
    void sustain(int part, const std::vector<Chord>& chords, int velocity);
    void arpeggiate(int part, const std::vector<Chord>& chords, int velocity);
    void walkBass(int part, const std::vector<Chord>& chords, int velocity);
    void driveBass(int part, const std::vector<Chord>& chords, int velocity);
    void offBeats(int part, const std::vector<Chord>& chords, int velocity);
    void march(int part, const std::vector<Chord>& chords, int velocity);
    void repeatBar(int part, std::string_view bar, int bars, int velocity);

    const Song& song() const { return tune; }

  private:
    Song tune;
    std::vector<int> cursors;
};

// The pitch `semitones` above (or below) a note text pitch, written with sharps.
std::string transpose(std::string_view pitch, int semitones);

// Note text length of a number of beats ("w", "h.", "q" ...).
std::string beatsText(int beats);

}  // namespace mrv::data
