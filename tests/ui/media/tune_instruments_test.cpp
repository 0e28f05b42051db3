/*
 * Feeds small MIDI files, built byte by byte, to instrumentsOf and compares the programs and the
 * drum flag it reports. A row gives its events, track and midiFile wrap them in chunks, and
 * programsOf turns the flags found into a list that a failure can print. The malformed rows fix
 * where reading stops and that programs found before that point are kept. The last test merges
 * results and asks whether one holds another.
 */
#include "ui/media/tune_instruments.h"

#include "tests/ui/media/test_sounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace mrv {
namespace {

using Bytes = std::vector<unsigned char>;

struct Chunk {
    std::string id;
    Bytes body;
    // What the chunk's header says of its length, when that is not the body's.
    std::optional<unsigned> length = std::nullopt;
};

// Adds no end-of-track event: the events must bring their own delta times and, where a row wants
// it, their own end.
Chunk track(Bytes events, std::optional<unsigned> length = std::nullopt) {
    return {"MTrk", std::move(events), length};
}

// The header asks for format 1, one track for each chunk passed and 96 ticks to a quarter note.
// The count is cut to one byte, so at most 255 chunks fit.
std::vector<char> midiFile(const std::vector<Chunk>& chunks) {
    std::vector<Chunk> all{{"MThd", {0, 1, 0, static_cast<unsigned char>(chunks.size()), 0, 96}}};
    all.insert(all.end(), chunks.begin(), chunks.end());
    std::vector<char> bytes;
    for (const Chunk& chunk : all) {
        bytes.insert(bytes.end(), chunk.id.begin(), chunk.id.end());
        const unsigned length = chunk.length.value_or(static_cast<unsigned>(chunk.body.size()));
        // Chunk lengths are big-endian: 1000 goes out as 0, 0, 3, 0xE8.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(length >> shift));
        bytes.insert(bytes.end(), chunk.body.begin(), chunk.body.end());
    }
    return bytes;
}

std::vector<char> chars(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Goes up from program 0, so the lists compared with it must be in ascending order.
std::vector<int> programsOf(const TuneInstruments& instruments) {
    std::vector<int> programs;
    for (std::size_t i = 0; i < instruments.programs.size(); ++i) {
        if (instruments.programs[i]) programs.push_back(static_cast<int>(i));
    }
    return programs;
}

struct Tune {
    const char* name;
    std::vector<char> bytes;
    std::vector<int> programs;
    bool drums;
};

// GoogleTest finds this by argument-dependent lookup and shows the name in place of the raw
// contents.
void PrintTo(const Tune& tune, std::ostream* out) {
    *out << tune.name;
}

class InstrumentsOfTest : public ::testing::TestWithParam<Tune> {};

TEST_P(InstrumentsOfTest, FindsTheProgramsAndDrumsThePlayerWouldPlay) {
    const Tune& tune = GetParam();

    const TuneInstruments found = instrumentsOf(tune.bytes);

    EXPECT_EQ(programsOf(found), tune.programs);
    EXPECT_EQ(found.drums, tune.drums);
}

// The low four bits of a channel status are the channel, so 0x99 plays on the drum channel while
// 0x98 and 0x9A are its neighbours. Program 0 is expected in each row, even for no bytes at all.
// In the running status row the 7 has no status of its own and reuses 0xC0, which makes it a
// program. The text row has three bytes to skip, so the 34 among them is no program and the 0x99
// no drum.
INSTANTIATE_TEST_SUITE_P(
    Tunes, InstrumentsOfTest,
    ::testing::Values(
        Tune{"piano", fixtures::pianoTune(), {0}, false},
        Tune{"several channels",
             midiFile({track({0, 0xC0, 40, 0, 0xC1, 73, 0, 0xC2, 33})}),
             {0, 33, 40, 73},
             false},
        Tune{"running status",
             midiFile({track({0, 0xC0, 5, 0, 7, 0, 0x90, 60, 100, 0, 62, 100})}),
             {0, 5, 7},
             false},
        Tune{"bank select", midiFile({track({0, 0xB0, 0, 8, 0, 0xC0, 16})}), {0, 16}, false},
        Tune{"one data byte", midiFile({track({0, 0xD0, 64, 0, 0xC0, 5})}), {0, 5}, false},
        Tune{"drums", midiFile({track({0, 0x99, 36, 100})}), {0}, true},
        Tune{"drums in running status",
             midiFile({track({0, 0xC9, 16, 0, 0x99, 36, 100, 0, 38, 100})}),
             {0, 16},
             true},
        Tune{"notes beside the drum channel",
             midiFile({track({0, 0x98, 36, 100, 0, 0x9A, 36, 100})}),
             {0},
             false},
        Tune{"a kit chosen but never played", midiFile({track({0, 0xC9, 16})}), {0, 16}, false},
        Tune{"text", midiFile({track({0, 0xFF, 1, 3, 0xC0, 34, 0x99, 0, 0xC0, 5})}), {0, 5}, false},
        Tune{"system exclusive", midiFile({track({0, 0xF0, 3, 0xC0, 17, 0xF7, 0, 0xC0, 7})}), {0, 7}, true},
        Tune{"end of track", midiFile({track({0, 0xC0, 5, 0, 0xFF, 0x2F, 0, 0, 0xC0, 6})}), {0, 5}, false},
        Tune{"truncated track", midiFile({track({0, 0xC0, 5, 0, 0xC0})}), {0, 5}, false},
        Tune{"truncated quantity", midiFile({track({0, 0xC0, 5, 0x81})}), {0, 5}, false},
        Tune{"length past the end", midiFile({track({0, 0xC0, 5, 0, 0xC0, 6}, 1000)}), {0, 5, 6}, false},
        Tune{"meta length past the end",
             midiFile({track({0, 0xC0, 5, 0, 0xFF, 1, 0x7F, 0xC0, 6})}),
             {0, 5},
             false},
        Tune{"another chunk", midiFile({{"XFIH", {0, 0xC0, 9}}, track({0, 0xC0, 5})}), {0, 5}, false},
        Tune{"status carried into the next track",
             midiFile({track({0, 0xC0, 5}), track({0, 6})}),
             {0, 5, 6},
             false},
        Tune{"quantity over four bytes", midiFile({track({0x80, 0x80, 0x80, 0x80, 0, 0xC0, 5})}), {0}, false},
        Tune{"other system message", midiFile({track({0, 0xF2, 0, 0, 0, 0xC0, 5})}), {0}, false},
        Tune{"no status", midiFile({track({0, 5, 0, 0xC0, 6})}), {0}, false},
        Tune{"not a tune", chars({'R', 'I', 'F', 'F', 12, 0, 0, 0, 0xC0, 5}), {0}, false},
        Tune{"empty", std::vector<char>{}, {0}, false}));

TEST(TuneInstrumentsTest, CoversWhatHoldsAllItsProgramsAndItsDrums) {
    TuneInstruments held;
    held.programs.set(40);
    TuneInstruments violin;
    violin.programs.set(40);
    TuneInstruments flute;
    flute.programs.set(73);
    TuneInstruments drums;
    drums.drums = true;

    EXPECT_TRUE(held.covers(violin));
    EXPECT_TRUE(held.covers(TuneInstruments{}));
    EXPECT_FALSE(held.covers(flute));
    EXPECT_FALSE(held.covers(drums));

    held |= flute;
    held |= drums;
    EXPECT_TRUE(held.covers(flute));
    EXPECT_TRUE(held.covers(drums));
    // Merging keeps 40, and program 0 is listed although no line here sets it.
    EXPECT_EQ(programsOf(held), (std::vector<int>{0, 40, 73}));
}

}  // namespace
}  // namespace mrv
