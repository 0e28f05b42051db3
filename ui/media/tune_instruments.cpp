#include "ui/media/tune_instruments.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace mrv {

namespace {

constexpr std::size_t kChunkHeaderBytes = 8;
constexpr unsigned kSysex = 0xF0;
constexpr unsigned kMeta = 0xFF;
constexpr unsigned kEndOfTrack = 0x2F;
constexpr unsigned kNoteOn = 0x90;
constexpr unsigned kProgramChange = 0xC0;
constexpr unsigned kChannelPressure = 0xD0;
constexpr unsigned kDrumChannel = 9;

class TrackReader {
  public:
    explicit TrackReader(std::span<const unsigned char> bytes) : bytes(bytes) {}

    bool atEnd() const { return at == bytes.size(); }

    std::optional<unsigned> byte() {
        if (atEnd()) return std::nullopt;
        return bytes[at++];
    }

    // A data byte read in place of a status byte is the first of a message in the running status.
    void unread() { --at; }

    // The player gives up on a quantity longer than four bytes.
    std::optional<std::uint32_t> quantity() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::optional<unsigned> next = byte();
            if (!next) return std::nullopt;
            value = (value << 7) | (*next & 0x7F);
            if (!(*next & 0x80)) return value;
        }
        return std::nullopt;
    }

    bool skip(std::uint32_t count) {
        if (count > bytes.size() - at) return false;
        at += count;
        return true;
    }

  private:
    std::span<const unsigned char> bytes;
    std::size_t at = 0;
};

// The player keeps the running status from one track into the next, so a track that starts without a
// status byte plays in the last one of the track before.
void scanTrack(TrackReader track, unsigned& status, TuneInstruments& found) {
    while (!track.atEnd()) {
        const std::optional<std::uint32_t> delay = track.quantity();
        const std::optional<unsigned> first = track.byte();
        if (!delay || !first) return;
        if (*first & 0x80) {
            status = *first;
        } else if (status & 0x80) {
            track.unread();
        } else {
            return;
        }
        if (status == kMeta) {
            const std::optional<unsigned> type = track.byte();
            const std::optional<std::uint32_t> length = track.quantity();
            if (!type || !length || *type == kEndOfTrack || !track.skip(*length)) return;
        } else if (status == kSysex) {
            // Such a message may make any channel a drum channel.
            found.drums = true;
            const std::optional<std::uint32_t> length = track.quantity();
            if (!length || !track.skip(*length)) return;
        } else if (status > kSysex) {
            // The player refuses a tune with any other system message.
            return;
        } else {
            const unsigned kind = status & 0xF0;
            const std::optional<unsigned> data = track.byte();
            if (!data) return;
            if (kind != kProgramChange && kind != kChannelPressure && !track.byte()) return;
            if (kind == kProgramChange) found.programs.set(*data & 0x7F);
            if (kind == kNoteOn && (status & 0x0F) == kDrumChannel) found.drums = true;
        }
    }
}

std::string_view chunkId(std::span<const unsigned char> chunk) {
    return {reinterpret_cast<const char*>(chunk.data()), 4};
}

std::uint64_t chunkLength(std::span<const unsigned char> chunk) {
    std::uint64_t length = 0;
    for (std::size_t i = 4; i < kChunkHeaderBytes; ++i) length = (length << 8) | chunk[i];
    return length;
}

}  // namespace

bool TuneInstruments::covers(const TuneInstruments& other) const {
    return (other.programs & ~programs).none() && (drums || !other.drums);
}

TuneInstruments& TuneInstruments::operator|=(const TuneInstruments& other) {
    programs |= other.programs;
    drums = drums || other.drums;
    return *this;
}

TuneInstruments instrumentsOf(std::span<const char> tune) {
    const std::span bytes(reinterpret_cast<const unsigned char*>(tune.data()), tune.size());
    TuneInstruments found;
    if (bytes.size() < kChunkHeaderBytes || chunkId(bytes) != "MThd") return found;
    unsigned status = 0;
    for (std::size_t at = 0; bytes.size() - at >= kChunkHeaderBytes;) {
        const std::span chunk = bytes.subspan(at);
        const std::uint64_t length = chunkLength(chunk);
        const std::uint64_t held = chunk.size() - kChunkHeaderBytes;
        if (chunkId(chunk) == "MTrk") {
            scanTrack(TrackReader(chunk.subspan(kChunkHeaderBytes, std::min(length, held))), status, found);
        }
        if (length > held) break;
        at += kChunkHeaderBytes + length;
    }
    return found;
}

}  // namespace mrv
