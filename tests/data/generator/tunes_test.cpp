/*
 * Reads the shipped tunes twice: once with a small MIDI parser, to check their structure, note
 * count and length, and once through the game's renderer, to check that they can be heard. The
 * parser walks the bytes with a single cursor that its helper methods move forward, so the order
 * of the calls follows the layout of the file. It stops at the first problem and reports it as
 * text beside what it had counted so far.
 */
#include "ui/media/midi_renderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kTunes[] = {"tema.mid",    "circulo.mid", "encontro.mid", "escola.mid",   "laboratorio.mid",
                              "combate.mid", "magia.mid",   "draconte.mid", "realidade.mid"};

std::string tunePath(const std::string& name) {
    return std::string(MRV_DATA_FOLDER) + "/musica/" + name;
}

// What a reader of standard MIDI files finds in a tune: its tracks, its notes and how long it plays.
struct Reading {
    int format = -1;
    int declaredTracks = 0;
    int tracks = 0;
    int notes = 0;
    double seconds = 0;
    // Stays empty when the whole file was read; otherwise the numbers above are partial, so test
    // this first.
    std::string problem;
};

class Reader {
  public:
    explicit Reader(std::vector<unsigned char> bytes) : data(std::move(bytes)) {}

    // Consumes the bytes from the cursor on, so a Reader is good for one call. Bytes missing in
    // the middle of an event make data.at() throw std::out_of_range instead of setting a problem.
    Reading read() {
        Reading reading;
        if (!expectTag("MThd") || number(4) != 6) return fail(reading, "no header chunk");
        reading.format = static_cast<int>(number(2));
        reading.declaredTracks = static_cast<int>(number(2));
        const auto division = number(2);
        // The high bit marks a division based on time codes, for which ticks do not count parts of
        // a quarter note.
        if (division == 0 || division & 0x8000) return fail(reading, "no ticks per quarter");
        // Maps a tick to the microseconds per quarter note from there on. The standard's default
        // of 500000 holds until a tempo event, and one at tick 0 replaces it.
        std::map<long, double> tempos{{0, 500000}};
        long lastTick = 0;
        while (at < data.size()) {
            if (!expectTag("MTrk")) return fail(reading, "a chunk that is not a track");
            const std::uint32_t length = number(4);
            const std::size_t end = at + length;
            if (end > data.size()) return fail(reading, "a track longer than the file");
            // Each track counts its ticks from 0, while the tempo map is shared by all tracks.
            long tick = 0;
            unsigned char status = 0;
            bool ended = false;
            while (at < end && !ended) {
                tick += variable();
                unsigned char byte = data.at(at);
                // A byte without the high bit is already data: the previous status still applies
                // and the cursor must stay where it is.
                if (byte & 0x80) {
                    status = byte;
                    ++at;
                }
                if (status == 0xFF) {
                    const unsigned char type = data.at(at++);
                    const auto length = variable();
                    if (type == 0x51)
                        tempos[tick] = static_cast<double>(number(3));
                    else
                        at += length;
                    ended = type == 0x2F;
                    // Meta and system exclusive events end the running status, so the next event
                    // has to bring its own.
                    status = 0;
                } else if (status == 0xF0 || status == 0xF7) {
                    at += variable();
                    status = 0;
                } else if ((status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0) {
                    ++at;
                } else if (status & 0x80) {
                    const unsigned char velocity = data.at(at + 1);
                    // A note-on with velocity 0 is a note-off by convention and is not counted.
                    if ((status & 0xF0) == 0x90 && velocity > 0) ++reading.notes;
                    at += 2;
                } else {
                    return fail(reading, "data without a status");
                }
            }
            // Fails both when the end event comes before the declared length is used up and when
            // an event runs past it.
            if (!ended || at != end) return fail(reading, "a track without its end");
            // The track that lasts longest sets the length of the tune.
            lastTick = std::max(lastTick, tick);
            ++reading.tracks;
        }
        reading.seconds = seconds(tempos, lastTick, static_cast<double>(division));
        return reading;
    }

  private:
    static Reading fail(Reading reading, const std::string& problem) {
        reading.problem = problem;
        return reading;
    }

    static double seconds(const std::map<long, double>& tempos, long lastTick, double division) {
        double total = 0;
        for (auto it = tempos.begin(); it != tempos.end(); ++it) {
            const auto next = std::next(it);
            // Each tempo lasts until the next one or the last tick. With 480 ticks per quarter,
            // 500000 from tick 0, 250000 from tick 960 and a last tick of 1920, the sum is 1.0 +
            // 0.5 = 1.5 seconds.
            const long until = next == tempos.end() ? lastTick : std::min(next->first, lastTick);
            if (until > it->first) total += (until - it->first) * it->second / division / 1e6;
        }
        return total;
    }

    // The cursor moves only when the tag matches.
    bool expectTag(const char* tag) {
        if (at + 4 > data.size() || std::string(data.begin() + at, data.begin() + at + 4) != tag)
            return false;
        at += 4;
        return true;
    }

    // Big-endian: the bytes 01 E0 give 480. Four bytes are the most the result can hold.
    std::uint32_t number(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | data.at(at++);
        return value;
    }

    // Seven bits per byte, highest first, with the high bit set on all but the last: 81 48 gives 1
    // * 128 + 72 = 200.
    std::uint32_t variable() {
        std::uint32_t value = 0;
        unsigned char byte = 0;
        do {
            byte = data.at(at++);
            value = value << 7 | (byte & 0x7F);
        } while (byte & 0x80);
        return value;
    }

    std::vector<unsigned char> data;
    std::size_t at = 0;
};

// A file that cannot be opened gives an empty vector, which the test reports as missing.
std::vector<unsigned char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedTunes, AreStandardMidiFilesOfHalfAMinuteOrSo) {
    for (const char* name : kTunes) {
        SCOPED_TRACE(name);
        const std::vector<unsigned char> bytes = fileBytes(tunePath(name));
        ASSERT_FALSE(bytes.empty()) << "missing";
        const Reading reading = Reader(bytes).read();
        ASSERT_EQ(reading.problem, "");
        EXPECT_TRUE(reading.format == 0 || reading.format == 1);
        EXPECT_EQ(reading.tracks, reading.declaredTracks);
        EXPECT_GE(reading.tracks, 2);
        EXPECT_GE(reading.notes, 100);
        EXPECT_GE(reading.seconds, 20);
        EXPECT_LE(reading.seconds, 60);
    }
}

TEST(ShippedTunes, SoundThroughTheGameSoundFont) {
    ASSERT_TRUE(std::ifstream(mrv::kSoundFontPath).good()) << "install timgm6mb-soundfont";
    mrv::MidiRenderer renderer;
    ASSERT_TRUE(renderer.hasSoundFont());
    for (const char* name : kTunes) {
        SCOPED_TRACE(name);
        renderer.load(tunePath(name));
        std::vector<std::int16_t> samples(mrv::MidiRenderer::kSampleRate * 3 * mrv::MidiRenderer::kChannels);
        // The buffer has room for three seconds. The result of render() is multiplied by the
        // channels to get samples, and cutting the buffer to it keeps unrendered zeros out;
        // nothing rendered leaves it empty and fails below.
        samples.resize(renderer.render(samples) * mrv::MidiRenderer::kChannels);
        ASSERT_FALSE(samples.empty());
        int loudest = 0;
        for (std::int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        // Dither alone moves a silent sample by a step or two; music reaches hundreds.
        EXPECT_GT(loudest, 300);
    }
}

}  // namespace
