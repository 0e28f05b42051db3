#pragma once

#include "ui/media/tune_instruments.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace mrv {

// A SoundFont 2 file for the synthesiser to read in place of a font: the font's own bytes up to its preset
// data, then a copy of that data holding only the presets some tunes can select, the instruments those
// presets play and the samples those instruments use. The sample data stays where it is in the font's
// file, where the sample headers point, and is read from there as notes first need it: only the preset
// data, a small share of the file, is held in memory.
class SoundFontSubset {
  public:
    // Empty when the font is not laid out as this reads it; such a font is loaded whole.
    static std::optional<SoundFontSubset> cut(const std::string& path, const TuneInstruments& instruments);

    std::uint64_t size() const;
    std::size_t presetCount() const;
    // Copies the bytes at `offset`, taking those it shares with the font from `font`, the font's file open
    // for reading. False when they run past the end or the font cannot be read.
    bool read(std::FILE* font, std::uint64_t offset, std::span<char> out) const;

  private:
    SoundFontSubset() = default;

    // The RIFF header, with the size of the cut file.
    std::array<char, 12> head{};
    // Where the list of preset data starts, the same in both files.
    std::uint64_t presetDataOffset = 0;
    std::vector<char> presetData;
    std::size_t presets = 0;
};

// Reads exactly out.size() bytes of the file from `offset`.
bool readFileAt(std::FILE* file, std::uint64_t offset, std::span<char> out);

}  // namespace mrv
