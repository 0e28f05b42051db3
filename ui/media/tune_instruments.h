#pragma once

#include <bitset>
#include <span>

namespace mrv {

// The General MIDI programs a tune can call for, which is all the synthesiser needs of a sound font to
// play it. A program is asked for in every bank, since the synthesiser falls back from a bank the font
// lacks to another; in the drum bank only when a drum channel may sound.
struct TuneInstruments {
    // Channels start on the first program, so every tune may play it.
    std::bitset<128> programs{1};
    bool drums = false;

    bool covers(const TuneInstruments& other) const;
    TuneInstruments& operator|=(const TuneInstruments& other);
};

// Reads the standard MIDI file's tracks as the synthesiser's player does, and gives the programs they
// change to and whether any note may sound on a drum channel. What follows a fault in a track is not
// read; the player refuses such a tune anyway.
TuneInstruments instrumentsOf(std::span<const char> tune);

}  // namespace mrv
