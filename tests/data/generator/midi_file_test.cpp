#include "data/generator/midi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mrv::data {
namespace {

using Bytes = std::vector<unsigned char>;

Song oneNote(int tick) {
    Song song;
    song.beatsPerMinute = 120;
    Part part;
    part.channel = 2;
    part.program = 5;
    part.notes.push_back({tick, 480, 60, 100});
    song.parts.push_back(part);
    return song;
}

TEST(MidiFile, OneNoteSongByteForByte) {
    const Bytes expected{
        'M',  'T',  'h',  'd',  0,    0,    0,    6,
        0,    1,    0,    2,    0x01, 0xE0,              // format 1, two tracks, 480 a quarter
        'M',  'T',  'r',  'k',  0,    0,    0,    0x13,  // the conductor track
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,        // 500000 microseconds a beat: 120 a minute
        0x00, 0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08,  // four quarters a bar
        0x00, 0xFF, 0x2F, 0x00,                          // end of track
        'M',  'T',  'r',  'k',  0,    0,    0,    0x1C,  // the part's track, on channel 2
        0x00, 0xC2, 0x05,                                // program
        0x00, 0xB2, 0x07, 100,                           // volume
        0x00, 0xB2, 0x0A, 64,                            // pan
        0x00, 0xB2, 0x5B, 40,                            // reverb
        0x00, 0x92, 60,   100,                           // note on
        0x83, 0x60, 0x82, 60,   0x40,                    // 480 ticks later, note off
        0x00, 0xFF, 0x2F, 0x00,
    };
    EXPECT_EQ(midiFileBytes(oneNote(0)), expected);
}

TEST(MidiFile, DeltaTimesUseSevenBitGroups) {
    // Header 14 bytes, conductor track 27, part track header 8 and four set-up events 15: the note's
    // delta time starts at byte 64.
    constexpr std::size_t kDeltaAt = 64;
    const std::pair<int, Bytes> cases[] = {
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [tick, delta] : cases) {
        SCOPED_TRACE(tick);
        const Bytes file = midiFileBytes(oneNote(tick));
        ASSERT_GT(file.size(), kDeltaAt + delta.size());
        EXPECT_EQ(Bytes(file.begin() + kDeltaAt, file.begin() + kDeltaAt + delta.size()), delta);
        EXPECT_EQ(file[kDeltaAt + delta.size()], 0x92);
    }
}

TEST(MidiFile, ARepeatedKeyIsReleasedBeforeItSoundsAgain) {
    Song song = oneNote(0);
    song.parts[0].notes.push_back({480, 480, 60, 100});
    const Bytes file = midiFileBytes(song);
    const Bytes releaseThenStrike{0x83, 0x60, 0x82, 60, 0x40, 0x00, 0x92, 60, 100};
    EXPECT_NE(std::search(file.begin(), file.end(), releaseThenStrike.begin(), releaseThenStrike.end()),
              file.end());
}

}  // namespace
}  // namespace mrv::data
