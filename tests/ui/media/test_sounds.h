#pragma once

#include <QTemporaryDir>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mrv::fixtures {

// A standard MIDI file of three half-second piano notes, one after the other.
std::vector<char> pianoTune();
inline constexpr double kPianoTuneSeconds = 1.5;

// Half a second of a 440 Hz tone as a mono 16-bit WAV file.
std::vector<char> sineWave();

// Half a second of silence as MPEG-1 Layer III frames: mono, 32 kbit/s, 44.1 kHz, with side information
// all zero, which decodes to silence.
std::vector<char> silentMp3();

// Loudest sample of one channel of interleaved stereo PCM.
int peak(std::span<const std::int16_t> stereo, int channel);
// Dither alone moves a silent sample by a step or two; a piano note reaches thousands.
inline constexpr int kSoundPeak = 300;

// A folder that lives as long as the test and is removed with everything in it.
class SoundFolder {
  public:
    std::string path(const std::string& name) const;
    std::string write(const std::string& name, const std::vector<char>& bytes) const;
    std::string write(const std::string& name, const std::string& text) const;

  private:
    QTemporaryDir dir;
};

}  // namespace mrv::fixtures
