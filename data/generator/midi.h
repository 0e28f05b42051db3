#pragma once

#include <string>
#include <vector>

namespace mrv::data {

struct Note {
    int tick;
    int duration;
    int key;
    int velocity;
};

// One instrument on one channel. Channel 9 is the General MIDI percussion channel, where a key
// names a drum and the program is ignored.
struct Part {
    int channel = 0;
    int program = 0;
    int volume = 100;
    int pan = 64;
    std::vector<Note> notes;
};

struct Song {
    int ticksPerQuarter = 480;
    int beatsPerMinute = 100;
    int beatsPerBar = 4;
    std::vector<Part> parts;
};

// A standard MIDI file of format 1: a conductor track with the tempo and metre, then one track a part.
std::vector<unsigned char> midiFileBytes(const Song& song);
bool writeMidiFile(const std::string& path, const Song& song);

}  // namespace mrv::data
