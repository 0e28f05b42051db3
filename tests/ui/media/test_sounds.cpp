/*
 * Makes short sounds as complete file images in memory, measures the loudness of decoded samples
 * and writes files into a test's folder. The tune and the MP3 use the big-endian helper and the
 * wave uses the little-endian one, as their formats demand. The generators return plain bytes, so
 * a test can check or cut them directly or hand them to SoundFolder::write, which returns the path
 * to open.
 */
#include "tests/ui/media/test_sounds.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>

namespace mrv::fixtures {

namespace {

// Starts with the highest of the size bytes: 96 in two bytes is 00 60.
void putBigEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(value >> shift));
}

void putLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int shift = 0; shift < size * 8; shift += 8) bytes.push_back(static_cast<char>(value >> shift));
}

void putText(std::vector<char>& bytes, const char* text) {
    for (; *text; ++text) bytes.push_back(*text);
}

}  // namespace

std::vector<char> pianoTune() {
    // 96 ticks a quarter note at the default 120 beats a minute: a delta of 96 is half a second.
    const std::vector<unsigned char> track = {
        0x00, 0xC0, 0x00,        // piano on channel 1
        0x00, 0x90, 0x3C, 0x64,  // C4 on
        0x60, 0x80, 0x3C, 0x40,  // C4 off
        0x00, 0x90, 0x40, 0x64,  // E4 on
        0x60, 0x80, 0x40, 0x40,  // E4 off
        0x00, 0x90, 0x43, 0x64,  // G4 on
        0x60, 0x80, 0x43, 0x40,  // G4 off
        0x00, 0xFF, 0x2F, 0x00,  // end of track
    };
    std::vector<char> bytes;
    putText(bytes, "MThd");
    // The header body is 6 bytes: format 0, one track and 96 ticks a quarter note.
    putBigEndian(bytes, 6, 4);
    putBigEndian(bytes, 0, 2);
    putBigEndian(bytes, 1, 2);
    putBigEndian(bytes, 96, 2);
    putText(bytes, "MTrk");
    // Measured from the array, 31 bytes here, so notes can be added without touching the header.
    putBigEndian(bytes, static_cast<std::uint32_t>(track.size()), 4);
    bytes.insert(bytes.end(), track.begin(), track.end());
    return bytes;
}

std::vector<char> sineWave() {
    constexpr std::uint32_t kRate = 22050;
    constexpr std::uint32_t kFrames = kRate / 2;
    constexpr std::uint32_t kDataBytes = kFrames * 2;
    std::vector<char> bytes;
    putText(bytes, "RIFF");
    // The 36 covers what lies between this field and the samples: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data header.
    putLittleEndian(bytes, 36 + kDataBytes, 4);
    putText(bytes, "WAVEfmt ");
    putLittleEndian(bytes, 16, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, kRate, 4);
    putLittleEndian(bytes, kRate * 2, 4);
    putLittleEndian(bytes, 2, 2);
    putLittleEndian(bytes, 16, 2);
    putText(bytes, "data");
    putLittleEndian(bytes, kDataBytes, 4);
    for (std::uint32_t i = 0; i < kFrames; ++i) {
        const double sample = 8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
        // Goes through the signed type first, because converting a negative double straight to an
        // unsigned one is undefined. A sample of -1.5 is cut to -1 and stored as FF FF.
        putLittleEndian(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample)), 2);
    }
    return bytes;
}

std::vector<char> silentMp3() {
    // 144 × 32000 bit/s ÷ 44100 Hz = 104 bytes a frame, 1152 samples long: 20 frames are 0.52 s.
    constexpr std::size_t kFrameBytes = 104;
    constexpr int kFrames = 20;
    std::vector<char> bytes;
    for (int frame = 0; frame < kFrames; ++frame) {
        putBigEndian(bytes, 0xFFFB10C0, 4);
        // Fills the frame up to 104 bytes, so that the next header stands exactly where a decoder
        // looks for it.
        bytes.resize(bytes.size() + kFrameBytes - 4, 0);
    }
    return bytes;
}

// Expects interleaved samples: channel 0 reads the even positions and channel 1 the odd ones. An
// empty span gives 0, and -32768 gives 32768, which fits because the sum is done in int.
int peak(std::span<const std::int16_t> stereo, int channel) {
    int loudest = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) {
        loudest = std::max(loudest, std::abs(static_cast<int>(stereo[i])));
    }
    return loudest;
}

std::string SoundFolder::path(const std::string& name) const {
    return dir.filePath(QString::fromStdString(name)).toStdString();
}

std::string SoundFolder::write(const std::string& name, const std::vector<char>& bytes) const {
    const std::string file = path(name);
    // Binary mode keeps bytes of value 0x0A from being expanded on Windows. The stream is a
    // temporary, so the file is closed before the path is returned and can be opened at once.
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

// Passes through the byte version, so line ends stay as given and no terminating zero is written.
std::string SoundFolder::write(const std::string& name, const std::string& text) const {
    return write(name, std::vector<char>(text.begin(), text.end()));
}

}  // namespace mrv::fixtures
