/*
 * Builds a small SoundFont 2 file in memory and lets a test alter its parts before they are
 * joined. sineFont fills the sample data and nine lists of fixed-size records, which refer to each
 * other by index: preset to bag to generator to instrument, and from there by the same steps to a
 * sample. A test may then fetch a list and overwrite numbers in it with putWord or putDoubleWord.
 * SoundFontFile::bytes comes last, as it copies the parts into nested RIFF chunks and works out
 * the sizes at that point.
 */
#include "tests/ui/media/test_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace mrv::fixtures {

namespace {

constexpr unsigned kInstrumentGenerator = 41;
constexpr unsigned kSampleGenerator = 53;
constexpr unsigned kSampleModes = 54;
constexpr unsigned kLoopContinuously = 1;
constexpr unsigned kMonoSample = 1;
// Counted in 16-bit points, not bytes: 44 cycles of 100 points.
constexpr unsigned kSampleFrames = 4400;
// The format asks for this many zero points after each sample.
constexpr unsigned kSampleGap = 46;
// The size of one record from appendSample: 20 for the name, 20 for five double words, 2 single
// bytes and 2 words. It equals kSampleGap only by coincidence; that one counts points.
constexpr std::size_t kSampleHeaderBytes = 46;

void appendText(std::vector<char>& bytes, std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void appendWord(std::vector<char>& bytes, unsigned value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void appendDoubleWord(std::vector<char>& bytes, unsigned value) {
    appendWord(bytes, value & 0xFFFF);
    appendWord(bytes, value >> 16);
}

// The resize ends 20 bytes after the old end whatever the name's length: "Sine" gets 16 zeros, and
// a longer name is cut to 20 bytes.
void appendName(std::vector<char>& bytes, std::string_view name) {
    constexpr std::size_t kNameBytes = 20;
    appendText(bytes, name);
    bytes.resize(bytes.size() + kNameBytes - name.size(), 0);
}

// Writes no pad byte, so bodies should have an even length, as the records and samples built here
// do.
void appendChunk(std::vector<char>& bytes, std::string_view id, const std::vector<char>& body) {
    appendText(bytes, id);
    appendDoubleWord(bytes, static_cast<unsigned>(body.size()));
    bytes.insert(bytes.end(), body.begin(), body.end());
}

// The type id is part of the list's body and counts in its size: 10 bytes of chunks give a size of
// 14.
std::vector<char> riffList(std::string_view type, const std::vector<char>& chunks) {
    std::vector<char> body;
    appendText(body, type);
    body.insert(body.end(), chunks.begin(), chunks.end());
    std::vector<char> bytes;
    appendChunk(bytes, "LIST", body);
    return bytes;
}

// Makes a 38-byte record. It stores only the first bag; the range ends where the next record's
// begins, so records must follow in bag order.
void appendPreset(std::vector<char>& bytes, std::string_view name, unsigned program, unsigned bank,
                  unsigned bag) {
    appendName(bytes, name);
    appendWord(bytes, program);
    appendWord(bytes, bank);
    appendWord(bytes, bag);
    bytes.resize(bytes.size() + 12, 0);
}

void appendInstrument(std::vector<char>& bytes, std::string_view name, unsigned bag) {
    appendName(bytes, name);
    appendWord(bytes, bag);
}

// Serves two kinds of record: a bag, with its first generator and first modulator, and a
// generator, with its number and value.
void appendPair(std::vector<char>& bytes, unsigned first, unsigned second) {
    appendWord(bytes, first);
    appendWord(bytes, second);
}

// Positions are points from the start of all sample data. For a start of 4446 the end is 8846 and
// the loop runs from 4546 to 8746, which is 42 whole cycles, so it repeats without a jump.
void appendSample(std::vector<char>& bytes, std::string_view name, unsigned start, unsigned rootKey) {
    constexpr unsigned kLoopMargin = 100;
    appendName(bytes, name);
    appendDoubleWord(bytes, start);
    appendDoubleWord(bytes, start + kSampleFrames);
    appendDoubleWord(bytes, start + kLoopMargin);
    appendDoubleWord(bytes, start + kSampleFrames - kLoopMargin);
    appendDoubleWord(bytes, 44100);
    bytes.push_back(static_cast<char>(rootKey));
    bytes.push_back(0);
    appendWord(bytes, 0);
    appendWord(bytes, kMonoSample);
}

}  // namespace

// Returns the stored list itself, so changes show up in the next call of bytes(). An unknown id
// throws, which makes a mistyped one fail the test at once.
std::vector<char>& SoundFontFile::list(const std::string& id) {
    const auto found =
        std::find_if(presetData.begin(), presetData.end(), [&](auto& entry) { return entry.first == id; });
    if (found == presetData.end()) throw std::out_of_range(id);
    return found->second;
}

std::vector<char> SoundFontFile::bytes() const {
    std::vector<char> info;
    appendChunk(info, "ifil", {2, 0, 1, 0});
    appendChunk(info, "INAM", {'S', 'i', 'n', 'e', 0, 0});
    std::vector<char> samples;
    appendChunk(samples, "smpl", sampleData);
    std::vector<char> presets;
    // Keeps the order of presetData, and sizes come from the lists as they are now, so a list that
    // a test shortened still gets a matching chunk size.
    for (const auto& [id, records] : presetData) appendChunk(presets, id, records);
    std::vector<char> body;
    appendText(body, "sfbk");
    for (const std::vector<char>& chunk :
         {riffList("INFO", info), riffList("sdta", samples), riffList("pdta", presets)}) {
        body.insert(body.end(), chunk.begin(), chunk.end());
    }
    std::vector<char> bytes;
    appendChunk(bytes, "RIFF", body);
    return bytes;
}

SoundFontFile sineFont() {
    SoundFontFile font;
    // A hundred points a cycle, so that the loop holds whole cycles.
    for (int sample = 0; sample < 2; ++sample) {
        for (unsigned i = 0; i < kSampleFrames; ++i) {
            // The cast turns negative values into their 16-bit two's complement: -12000 becomes
            // 53536, stored as 20 D1.
            appendWord(font.sampleData, static_cast<std::uint16_t>(
                                            std::lround(12000 * std::sin(2 * std::numbers::pi * i / 100))));
        }
        font.sampleData.resize(font.sampleData.size() + 2 * kSampleGap, 0);
    }
    std::vector<char> presets, presetBags, presetGenerators, instruments, instrumentBags,
        instrumentGenerators, samples;
    appendPreset(presets, "Sine", 0, 0, 0);
    appendPreset(presets, "High sine", 1, 0, 1);
    appendPreset(presets, "Sine kit", 0, 128, 2);
    // The terminal record closes the kit's range: bags from 2 up to, but not including, 3.
    appendPreset(presets, "EOP", 0, 0, 3);
    // Bag n starts at generator n, so each preset has one generator; the fourth bag only marks the
    // end.
    for (unsigned bag = 0; bag <= 3; ++bag) appendPair(presetBags, bag, 0);
    for (unsigned instrument : {0, 1, 1}) appendPair(presetGenerators, kInstrumentGenerator, instrument);
    appendPair(presetGenerators, 0, 0);
    appendInstrument(instruments, "Sine", 0);
    appendInstrument(instruments, "High sine", 1);
    appendInstrument(instruments, "EOI", 2);
    // Each instrument zone has two generators, so the bags start at 0 and 2, and the terminal one
    // at 4.
    for (unsigned bag = 0; bag <= 2; ++bag) appendPair(instrumentBags, 2 * bag, 0);
    for (unsigned sample : {0, 1}) {
        // The format wants the sample generator last in its zone, so the loop mode has to come
        // before it.
        appendPair(instrumentGenerators, kSampleModes, kLoopContinuously);
        appendPair(instrumentGenerators, kSampleGenerator, sample);
    }
    appendPair(instrumentGenerators, 0, 0);
    appendSample(samples, "Sine", 0, 69);
    // The start skips the first sample and its gap, 4400 + 46 = 4446. Root key 57 is twelve below
    // 69, so the same note plays an octave higher.
    appendSample(samples, "High sine", kSampleFrames + kSampleGap, 57);
    samples.resize(samples.size() + kSampleHeaderBytes, 0);
    const std::vector<char> terminalModulator(10, 0);
    font.presetData = {
        {"phdr", presets},           {"pbag", presetBags},           {"pmod", terminalModulator},
        {"pgen", presetGenerators},  {"inst", instruments},          {"ibag", instrumentBags},
        {"imod", terminalModulator}, {"igen", instrumentGenerators}, {"shdr", samples}};
    return font;
}

// Overwrites in place and never grows the list; at() throws when the position is outside it. In
// "phdr", offset 58 is the second preset's program: one record of 38 bytes plus a name of 20.
void putWord(std::vector<char>& bytes, std::size_t at, unsigned value) {
    bytes.at(at) = static_cast<char>(value & 0xFF);
    bytes.at(at + 1) = static_cast<char>((value >> 8) & 0xFF);
}

void putDoubleWord(std::vector<char>& bytes, std::size_t at, unsigned value) {
    putWord(bytes, at, value & 0xFFFF);
    putWord(bytes, at + 2, value >> 16);
}

}  // namespace mrv::fixtures
