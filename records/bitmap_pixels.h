#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The game's pictures are Windows bitmaps, every one of them uncompressed with 24 bits a pixel, and a
// general image reader takes many times longer over them than copying their pixels does. Only that one
// shape is read here: whatever else a file holds is left to the general reader.
namespace mrv {

// What the headers of an uncompressed 24-bit bitmap say: its size, and where its rows lie in the file.
struct BitmapLayout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    // As the header gives them, for the decoded image to carry them as any other reader's would.
    std::int32_t dotsPerMeterX = 0;
    std::int32_t dotsPerMeterY = 0;
    std::size_t rowsOffset = 0;
    std::size_t rowsSize = 0;
};

// Such a bitmap, pointing into the bytes it was found in.
struct BitmapPixels : BitmapLayout {
    // Every row in the file's order, each padded to a multiple of 4 bytes.
    std::span<const std::byte> rows;
};

// The bytes of the file and info headers, which come first in the file.
inline constexpr std::size_t kBitmapHeadersSize = 14 + 40;

// The layout of a file of `fileSize` bytes that starts with `headers` (the first kBitmapHeadersSize
// bytes, or all there are), under the same conditions as uncompressedBitmap: enough to know a picture's
// size without reading its pixels.
std::optional<BitmapLayout> uncompressedBitmapLayout(std::span<const std::byte> headers,
                                                     std::uint64_t fileSize);

// The pixels of `file` when it is a bitmap with the 40-byte info header, one plane, 24 bits a pixel and no
// compression, at most 32768 pixels a side and 2^25 pixels in all (128 MB once decoded), whose rows start
// past its headers and lie wholly inside it; nothing for any other file, whatever its header claims.
std::optional<BitmapPixels> uncompressedBitmap(std::span<const std::byte> file);

// A rectangle of a picture's pixels, counted from its top left corner.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Writes the pixels as 32-bit words 0xffRRGGBB in the machine's byte order, the top row first and each
// row `stride` bytes after the one before. Throws std::invalid_argument when `destination` is too small
// for them or `rows` too short.
void writeRgb32(const BitmapPixels& bitmap, std::span<std::byte> destination, std::size_t stride);
// The same for the pixels of `part` alone, which must lie within the picture (std::invalid_argument
// otherwise): a part is read without the rest of the picture being decoded.
void writeRgb32(const BitmapPixels& bitmap, const PixelRect& part, std::span<std::byte> destination,
                std::size_t stride);

}  // namespace mrv
