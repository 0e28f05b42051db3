/*
 * Turns a song into the bytes of a standard MIDI file and writes them to disk. The header comes
 * first, then the conductor track, then one track for each part. Both kinds of track pass through
 * trackChunk, which sorts events by absolute tick, so callers may queue them in any order.
 */
#include "data/generator/midi.h"

#include <algorithm>
#include <fstream>
#include <tuple>

namespace mrv::data {
namespace {

using Bytes = std::vector<unsigned char>;

// Writes the highest byte first, as MIDI requires; bits above the given width are dropped.
void putNumber(Bytes& bytes, unsigned value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
}

// Seven bits go in each byte, highest group first, with the top bit set on all but the last. 480
// is 3 * 128 + 96 and becomes 0x83 0x60; zero still yields one byte.
void putVariable(Bytes& bytes, unsigned value) {
    unsigned char groups[5];
    int count = 0;
    do {
        groups[count++] = value & 0x7F;
        value >>= 7;
    } while (value > 0);
    while (count > 1) bytes.push_back(groups[--count] | 0x80);
    bytes.push_back(groups[0]);
}

struct Event {
    int tick;
    // Note-offs sort before anything else at the same tick, so a repeated key is released first.
    int order;
    Bytes data;
};

Bytes trackChunk(std::vector<Event> events) {
    // Stability keeps a part's program and controller events ahead of notes that also start at
    // tick 0.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    Bytes body;
    int last = 0;
    for (const Event& event : events) {
        putVariable(body, static_cast<unsigned>(event.tick - last));
        body.insert(body.end(), event.data.begin(), event.data.end());
        last = event.tick;
    }
    // The end-of-track event counts towards the chunk length.
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    Bytes chunk{'M', 'T', 'r', 'k'};
    putNumber(chunk, static_cast<unsigned>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

Bytes conductorTrack(const Song& song) {
    // 100 beats a minute give 600000. The result must fit three bytes, so the tempo must be at
    // least 4.
    const unsigned microsecondsPerBeat = 60'000'000u / static_cast<unsigned>(song.beatsPerMinute);
    Bytes tempo{0xFF, 0x51, 0x03};
    putNumber(tempo, microsecondsPerBeat, 3);
    Bytes metre{0xFF, 0x58, 0x04, static_cast<unsigned char>(song.beatsPerBar), 0x02, 0x18, 0x08};
    return trackChunk({{0, 1, tempo}, {0, 1, metre}});
}

Bytes partTrack(const Part& part) {
    // The channel fills the low four bits and must be 0 to 15.
    const auto status = [&part](int high) { return static_cast<unsigned char>(high | part.channel); };
    std::vector<Event> events{
        {0, 1, {status(0xC0), static_cast<unsigned char>(part.program)}},
        {0, 1, {status(0xB0), 7, static_cast<unsigned char>(part.volume)}},
        {0, 1, {status(0xB0), 10, static_cast<unsigned char>(part.pan)}},
        {0, 1, {status(0xB0), 91, 40}},
    };
    for (const Note& note : part.notes) {
        const auto key = static_cast<unsigned char>(note.key);
        events.push_back({note.tick, 1, {status(0x90), key, static_cast<unsigned char>(note.velocity)}});
        events.push_back({note.tick + note.duration, 0, {status(0x80), key, 0x40}});
    }
    return trackChunk(std::move(events));
}

}  // namespace

std::vector<unsigned char> midiFileBytes(const Song& song) {
    Bytes file{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    // The extra track is the conductor.
    putNumber(file, static_cast<unsigned>(song.parts.size() + 1), 2);
    putNumber(file, static_cast<unsigned>(song.ticksPerQuarter), 2);
    const Bytes conductor = conductorTrack(song);
    file.insert(file.end(), conductor.begin(), conductor.end());
    for (const Part& part : song.parts) {
        const Bytes track = partTrack(part);
        file.insert(file.end(), track.begin(), track.end());
    }
    return file;
}

bool writeMidiFile(const std::string& path, const Song& song) {
    const Bytes bytes = midiFileBytes(song);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing first lets a failed write show in the result, as a failed open does.
    return static_cast<bool>(out.flush());
}

}  // namespace mrv::data
