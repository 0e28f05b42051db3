#pragma once

#include "ui/media/sound_files.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace mrv {

// The General MIDI sound font every tune is played with, as the system's package installs it.
inline constexpr const char* kSoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Plays standard MIDI files through a General MIDI sound font into interleaved stereo 16-bit PCM at
// 44.1 kHz, as fast as it is asked for. The sound font is opened when the renderer is made and holds only
// the instruments of the tunes loaded so far: a tune that needs more has it loaded again, as it starts.
// Each instrument's samples are read the first time a tune plays it;
// without the font tunes are still checked when loaded but render nothing, so the game goes on in silence.
class MidiRenderer {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    explicit MidiRenderer(const std::string& soundFontPath = kSoundFontPath);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer&) = delete;
    MidiRenderer& operator=(const MidiRenderer&) = delete;

    bool hasSoundFont() const;

    // Replaces the tune with the file's, ready at its start. Raises as readTune does; either way the
    // old tune is gone.
    void load(const std::string& path);
    // Replaces the tune with one read by readTune, ready at its start.
    void load(std::vector<char> tune);
    void unload();
    // Back to the start of the tune, with every sounding note cut.
    void rewind();

    // Fills whole frames from the front of `samples` and gives how many. Fewer than fit means the
    // tune is over; its player lets the last notes ring out before it calls the tune done.
    std::size_t render(std::span<std::int16_t> samples);
    bool finished() const;

  private:
    struct Engine;

    void startTune();

    std::unique_ptr<Engine> engine;
    std::vector<char> tune;
    bool tuneDone = true;
};

}  // namespace mrv
