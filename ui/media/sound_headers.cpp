#include "ui/media/sound_headers.h"

#include "records/little_endian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace mrv {

namespace {

constexpr std::uint32_t kPcm = 0x0001;
constexpr std::uint32_t kFloat = 0x0003;
constexpr std::uint32_t kALaw = 0x0006;
constexpr std::uint32_t kMuLaw = 0x0007;
constexpr std::uint32_t kMpeg = 0x0050;
constexpr std::uint32_t kMpegLayer3 = 0x0055;
constexpr std::uint32_t kExtensible = 0xFFFE;

// The common part of a format chunk as every writer fills it in.
constexpr std::size_t kBasicFormatSize = 16;
// The extensible form adds the valid bits, the speaker mask and a sub-format GUID whose first four
// bytes are a basic format tag and whose other twelve are the same for every such tag.
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr std::array<unsigned char, 12> kSubFormatTail = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                          0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

template <std::size_t N>
bool readFully(std::istream& in, std::array<unsigned char, N>& bytes, std::size_t count = N) {
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    return in.gcount() == static_cast<std::streamsize>(count);
}

bool says(std::span<const unsigned char> bytes, std::string_view text) {
    return bytes.size() >= text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin(), [](char expected, unsigned char found) {
               return static_cast<unsigned char>(expected) == found;
           });
}

bool isPlayableFormat(std::span<const unsigned char> format) {
    std::uint32_t tag = littleEndian(format.subspan(0, 2));
    const std::uint32_t channels = littleEndian(format.subspan(2, 2));
    const std::uint32_t sampleRate = littleEndian(format.subspan(4, 4));
    const std::uint32_t blockAlign = littleEndian(format.subspan(12, 2));
    const std::uint32_t bits = littleEndian(format.subspan(14, 2));
    if (channels == 0 || sampleRate == 0 || blockAlign == 0) return false;
    if (tag == kExtensible) {
        if (format.size() < kExtensibleFormatSize ||
            !std::ranges::equal(format.subspan(28, kSubFormatTail.size()), kSubFormatTail)) {
            return false;
        }
        tag = littleEndian(format.subspan(24, 4));
        if (tag != kPcm && tag != kFloat) return false;
    }
    switch (tag) {
        case kPcm:
            return bits >= 1 && bits <= 32;
        case kFloat:
            return bits == 32 || bits == 64;
        // These decoders take their sample size from the format itself.
        case kALaw:
        case kMuLaw:
        case kMpeg:
        case kMpegLayer3:
            return true;
        default:
            return false;
    }
}

bool isFrameHeader(std::span<const unsigned char, 4> header) {
    const int version = (header[1] >> 3) & 3;
    const int layer = (header[1] >> 1) & 3;
    const int bitrate = header[2] >> 4;
    const int sampleRate = (header[2] >> 2) & 3;
    // Bitrate index 0 is the standard's free format, which the parser follows; 15 is forbidden.
    return header[0] == 0xFF && (header[1] & 0xE0) == 0xE0 && version != 1 && layer != 0 && bitrate != 15 &&
           sampleRate != 3;
}

}  // namespace

bool isPlayableWave(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!readFully(in, riff) || !says(riff, "RIFF") || !says(std::span(riff).subspan(8), "WAVE"))
        return false;
    bool formatSeen = false;
    std::array<unsigned char, 8> chunk{};
    while (readFully(in, chunk)) {
        const std::streamoff size = littleEndian(std::span(chunk).subspan(4));
        // Chunks start on even offsets.
        std::streamoff rest = size + size % 2;
        if (says(chunk, "data")) return formatSeen;
        if (says(chunk, "fmt ")) {
            if (size < static_cast<std::streamoff>(kBasicFormatSize)) return false;
            std::array<unsigned char, kExtensibleFormatSize> format{};
            const auto kept = std::min<std::size_t>(format.size(), static_cast<std::size_t>(size));
            if (!readFully(in, format, kept) || !isPlayableFormat(std::span(format).first(kept)))
                return false;
            formatSeen = true;
            rest -= static_cast<std::streamoff>(kept);
        }
        in.seekg(rest, std::ios::cur);
    }
    return false;
}

bool startsWithMpegAudioFrame(std::istream& in) {
    const std::istream::pos_type start = in.tellg();
    std::array<unsigned char, 10> tag{};
    std::streamoff frame = 0;
    if (readFully(in, tag) && says(tag, "ID3")) {
        // The tag's size is four bytes of seven bits each, and leaves out its header and its footer.
        std::streamoff size = 0;
        for (std::size_t i = 6; i < tag.size(); ++i) {
            if (tag[i] & 0x80) return false;
            size = size << 7 | tag[i];
        }
        const bool footer = (tag[5] & 0x10) != 0;
        frame = static_cast<std::streamoff>(tag.size()) + size + (footer ? 10 : 0);
    }
    in.clear();
    in.seekg(start + frame);
    std::array<unsigned char, 4> header{};
    return readFully(in, header) && isFrameHeader(header);
}

}  // namespace mrv
