/*
 * Checks isPlayableWave and startsWithMpegAudioFrame against tables of small streams, most of them
 * put together in memory from byte-level helpers. For WAV input, format or extensible gives the
 * body of a format chunk, chunk puts an id and a size before it, and wave wraps the result in a
 * RIFF header. For MPEG input, frameHeader and id3 supply the frame and the tag that may come
 * before it. Each test turns a row's bytes into a string stream, calls the function once and
 * compares the answer with the row's flag. A case is broken on purpose by cutting, reordering or
 * appending to the built strings, so the helpers themselves must stay exact.
 */
#include "ui/media/sound_headers.h"

#include "tests/ui/media/test_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace mrv {
namespace {

// Takes the lowest byte first and drops bits beyond size bytes: 22050 is 0x5622, so size 2 gives
// 22 56. A size above 4 would shift a 32-bit value by its full width, which is undefined.
std::string littleEndian(std::uint32_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size field holds the payload's own length and leaves out the pad byte. "INFOx" is stored
// with size 5 but takes six bytes, so a reader that skips just five lands on the zero instead of
// the next id.
std::string chunk(const std::string& id, const std::string& payload) {
    return id + littleEndian(static_cast<std::uint32_t>(payload.size()), 4) + payload +
           (payload.size() % 2 ? std::string(1, '\0') : "");
}

// The 4 counts the "WAVE" id, which the RIFF size covers. Anything a test appends to the result
// lies beyond that size.
std::string wave(const std::string& chunks) {
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Gives the 16 bytes of a basic format chunk. Bits are rounded up to whole bytes, so 24 bits on 2
// channels make a block of 6 and 132300 bytes a second; 0 channels or 0 bits would make 0, which
// the maximum lifts to 1.
std::string format(std::uint32_t tag, std::uint32_t channels, std::uint32_t bits) {
    // Formats whose samples are not bytes still declare blocks of at least one byte.
    const std::uint32_t blockAlign = std::max(1u, channels * ((bits + 7) / 8));
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(22050, 4) +
           littleEndian(22050 * blockAlign, 4) + littleEndian(blockAlign, 2) + littleEndian(bits, 2);
}

// The length has to be given because the text starts with a zero byte; without it the string would
// end up empty.
const std::string kSubFormatTail("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);

// The 22 counts what follows it: 2 for the bits, 4 for the channel mask, 4 for the subformat and
// 12 for the tail. With the 16 basic bytes and the size field itself that makes 40, so another
// tail must also be 12 bytes long.
std::string extensible(std::uint32_t subFormat, std::uint32_t bits,
                       const std::string& tail = kSubFormatTail) {
    return format(0xFFFE, 2, bits) + littleEndian(22, 2) + littleEndian(bits, 2) + littleEndian(3, 4) +
           littleEndian(subFormat, 4) + tail;
}

const std::string kSamples(64, '\x10');

// Shared by both tests; in the MPEG table, playable means that the stream should be taken for MPEG
// audio. The bytes are a std::string because they hold zeros.
struct HeaderCase {
    const char* what;
    std::string bytes;
    bool playable;
};

TEST(SoundHeaders, WaveFilesNeedAPlayableFormatBeforeTheirSamples) {
    const std::vector<char> tone = fixtures::sineWave();
    const std::string pcm = format(1, 1, 16);
    // Some rows depend on exact offsets. The RIFF header takes 12 bytes and the chunk header 8, so
    // a cut at 30 leaves 10 of the 16 format bytes. Fourteen format bytes stop just before the bit
    // depth. The LIST chunk claims 1000 bytes while only 72 follow, so the data chunk inside it
    // must not be found. Where "data" is appended after wave(), it lies outside the declared RIFF
    // size, yet the row with a complete header still expects true.
    const std::vector<HeaderCase> cases = {
        {"the test tone", std::string(tone.begin(), tone.end()), true},
        {"samples cut short", std::string(tone.begin(), tone.end() - 1000), true},
        {"no samples at all", wave(chunk("fmt ", pcm)) + "data" + littleEndian(0, 4), true},
        {"an odd-sized chunk first, padded",
         wave(chunk("LIST", "INFOx") + chunk("fmt ", pcm) + chunk("data", kSamples)), true},
        {"a longer format chunk", wave(chunk("fmt ", pcm + littleEndian(0, 2)) + chunk("data", kSamples)),
         true},
        {"8-bit PCM", wave(chunk("fmt ", format(1, 2, 8)) + chunk("data", kSamples)), true},
        {"24-bit PCM", wave(chunk("fmt ", format(1, 2, 24)) + chunk("data", kSamples)), true},
        {"32-bit float", wave(chunk("fmt ", format(3, 2, 32)) + chunk("data", kSamples)), true},
        {"A-law", wave(chunk("fmt ", format(6, 1, 8)) + chunk("data", kSamples)), true},
        {"mu-law", wave(chunk("fmt ", format(7, 1, 8)) + chunk("data", kSamples)), true},
        {"MPEG Layer III inside", wave(chunk("fmt ", format(0x55, 1, 0)) + chunk("data", kSamples)), true},
        {"extensible PCM", wave(chunk("fmt ", extensible(1, 16)) + chunk("data", kSamples)), true},
        {"extensible float", wave(chunk("fmt ", extensible(3, 32)) + chunk("data", kSamples)), true},

        {"empty", "", false},
        {"only RIFF", "RIFF", false},
        {"another RIFF form",
         "RIFF" + littleEndian(4, 4) + "AVI " + chunk("fmt ", pcm) + chunk("data", kSamples), false},
        {"big-endian RIFX", "RIFX" + wave(chunk("fmt ", pcm) + chunk("data", kSamples)).substr(4), false},
        {"cut inside the format", wave(chunk("fmt ", pcm)).substr(0, 30), false},
        {"no data chunk", wave(chunk("fmt ", pcm)), false},
        {"cut inside the data chunk's header", wave(chunk("fmt ", pcm)) + "data", false},
        {"samples before the format", wave(chunk("data", kSamples) + chunk("fmt ", pcm)), false},
        {"no format chunk", wave(chunk("data", kSamples)), false},
        {"samples inside a chunk that runs past the end",
         wave(chunk("fmt ", pcm) + "LIST" + littleEndian(1000, 4) + chunk("data", kSamples)), false},
        {"a format chunk too short", wave(chunk("fmt ", pcm.substr(0, 14)) + chunk("data", kSamples)), false},
        {"no channels", wave(chunk("fmt ", format(1, 0, 16)) + chunk("data", kSamples)), false},
        {"PCM of 0 bits", wave(chunk("fmt ", format(1, 1, 0)) + chunk("data", kSamples)), false},
        {"24-bit float", wave(chunk("fmt ", format(3, 1, 24)) + chunk("data", kSamples)), false},
        {"IMA ADPCM", wave(chunk("fmt ", format(0x11, 1, 4)) + chunk("data", kSamples)), false},
        {"extensible ADPCM", wave(chunk("fmt ", extensible(0x11, 4)) + chunk("data", kSamples)), false},
        {"extensible with a foreign GUID",
         wave(chunk("fmt ", extensible(1, 16, std::string(12, '\x42'))) + chunk("data", kSamples)), false},
        {"extensible cut to the basic format",
         wave(chunk("fmt ", extensible(1, 16).substr(0, 16)) + chunk("data", kSamples)), false},
    };
    for (const HeaderCase& test : cases) {
        // Names the row in a failure message; EXPECT_EQ then lets the remaining rows run.
        SCOPED_TRACE(test.what);
        std::istringstream in(test.bytes);
        EXPECT_EQ(isPlayableWave(in), test.playable);
    }
}

// Only the second and third bytes vary, as they hold the end of the sync, the version, the layer,
// the bitrate and the sample rate. The casts are needed because braces refuse a narrowing
// conversion to char.
std::string frameHeader(unsigned char second, unsigned char third) {
    return std::string{'\xFF', static_cast<char>(second), static_cast<char>(third), '\xC0'} +
           std::string(100, '\0');
}

std::string id3(unsigned char flags, std::uint32_t size) {
    std::string tag = "ID3\x04";
    // Added on its own, since a zero inside the literal would end the string there.
    tag += '\0';
    tag += static_cast<char>(flags);
    // The size is written as four groups of seven bits, highest first, with the top bit of each
    // byte clear: 300 becomes 00 00 02 2C. It leaves out the ten bytes of this header.
    for (int shift = 21; shift >= 0; shift -= 7) tag += static_cast<char>((size >> shift) & 0x7F);
    return tag;
}

TEST(SoundHeaders, MpegAudioStartsWithAFrameHeaderAfterAnyId3Tag) {
    const std::vector<char> silence = fixtures::silentMp3();
    // 0xFB: MPEG-1 Layer III without CRC; 0x90: 128 kbit/s at 44.1 kHz.
    const std::string frame = frameHeader(0xFB, 0x90);
    // The footer row has 30 bytes after the tag header: the 20 declared and 10 for the footer that
    // flag 0x10 announces. With 299 bytes where 300 are declared, the skip lands on the frame's
    // second byte and misses the sync. Among the bad headers, 0xDB clears the last sync bit, 0xEB
    // and 0xF9 pick the reserved version and layer, and 0x9C sets both sample rate bits.
    const std::vector<HeaderCase> cases = {
        {"the test silence", std::string(silence.begin(), silence.end()), true},
        {"a bare frame", frame, true},
        {"MPEG-2 Layer II", frameHeader(0xF5, 0x90), true},
        {"MPEG-2.5 Layer III at 8 kHz", frameHeader(0xE3, 0x18), true},
        {"free-format bitrate", frameHeader(0xFB, 0x00), true},
        {"after an ID3v2 tag", id3(0, 300) + std::string(300, '\0') + frame, true},
        {"after an ID3v2 tag with a footer", id3(0x10, 20) + std::string(30, '\0') + frame, true},

        {"empty", "", false},
        {"text", "not an MP3 at all, just words", false},
        {"a WAV file", wave(chunk("fmt ", format(1, 1, 16)) + chunk("data", kSamples)), false},
        {"eleven sync bits short of one", frameHeader(0xDB, 0x90), false},
        {"reserved version", frameHeader(0xEB, 0x90), false},
        {"reserved layer", frameHeader(0xF9, 0x90), false},
        {"forbidden bitrate", frameHeader(0xFB, 0xF0), false},
        {"reserved sample rate", frameHeader(0xFB, 0x9C), false},
        {"a frame after junk", std::string(16, '\0') + frame, false},
        {"an ID3v2 tag shorter than it says", id3(0, 300) + std::string(299, '\0') + frame, false},
        {"an ID3v2 tag running past the end", id3(0, 4000) + frame, false},
        {"an ID3v2 tag with a size byte over 127", id3(0, 0).substr(0, 9) + "\x80" + frame, false},
        {"only an ID3v2 tag", id3(0, 10) + std::string(10, '\0'), false},
    };
    for (const HeaderCase& test : cases) {
        SCOPED_TRACE(test.what);
        std::istringstream in(test.bytes);
        EXPECT_EQ(startsWithMpegAudioFrame(in), test.playable);
    }
}

}  // namespace
}  // namespace mrv
