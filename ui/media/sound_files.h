#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// What the player is told when a tune file holds something other than a standard MIDI file.
std::string notMidiFileText(std::string_view path);
// The same for a sound of another kind ("WAV", "MP3").
std::string notSoundFileText(std::string_view path, std::string_view kind);

// Sounds are told apart by their names alone, in any case: ".mid" and ".midi" are tunes.
bool isMidiName(const std::string& path);

// The bytes of a MIDI file. Raises "Cannot open file %s" for a file that cannot be read and
// notMidiFileText for one that is not a MIDI file.
std::vector<char> readTune(const std::string& path);

// Raises what opening a sound other than a tune raises: "Cannot open file %s" for a file that cannot be
// read, notSoundFileText for a WAV or MP3 file whose headers show it will not play. Other kinds are left
// to the decoder.
void checkSampledSound(const std::string& path);

// What the game's media player raises at open, judged by the file alone, without a sound back end.
void checkSound(const std::string& path);

}  // namespace mrv
