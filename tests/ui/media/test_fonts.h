#pragma once

#include <string>
#include <utility>
#include <vector>

namespace mrv::fixtures {

// The pieces of a SoundFont 2 file, for a test to change before they are put together.
struct SoundFontFile {
    std::vector<char> sampleData;
    // The lists of the preset data in the order of the file, each by its id, terminal records included.
    std::vector<std::pair<std::string, std::vector<char>>> presetData;

    std::vector<char>& list(const std::string& id);
    std::vector<char> bytes() const;
};

// A font whose presets all play a looped sine wave: program 0 and program 1 of bank 0, each through an
// instrument and a sample of its own, and a drum kit (bank 128, program 0) through the second instrument.
// A note sounds an octave higher on program 1 and the kit than on program 0, at 441 Hz for A4.
SoundFontFile sineFont();

void putWord(std::vector<char>& bytes, std::size_t at, unsigned value);
void putDoubleWord(std::vector<char>& bytes, std::size_t at, unsigned value);

}  // namespace mrv::fixtures
