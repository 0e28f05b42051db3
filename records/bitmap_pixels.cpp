/*
 * Recognises one shape of bitmap from its headers and copies its pixels out as 32-bit words.
 * uncompressedBitmapLayout holds the checks on a file; uncompressedBitmap runs it on the front of
 * the file and adds a view of the rows, so the file's bytes must outlive the result. Both forms of
 * writeRgb32 end in one loop, which tests sizes itself because a BitmapPixels need not come from
 * uncompressedBitmap.
 */
#include "records/bitmap_pixels.h"

#include "records/little_endian.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace mrv {
namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
// The area limit is the tighter one for wide pictures: at 32768 pixels across, at most 1024 rows
// pass.
constexpr std::int64_t kLargestSide = 32768;
// Qt's readers refuse to allocate more by default, so a larger picture fails alike either way.
constexpr std::int64_t kLargestArea = std::int64_t{1} << 25;

std::int32_t signed32(std::span<const std::byte> bytes, std::size_t at) {
    return static_cast<std::int32_t>(littleEndian(bytes.subspan(at, 4)));
}

// Rounds three bytes a pixel up to a multiple of 4: width 5 gives 15, then 18 with the low two
// bits cleared, 16.
std::size_t rowBytes(std::size_t width) {
    return (width * 3 + 3) & ~std::size_t{3};
}

}  // namespace

std::optional<BitmapLayout> uncompressedBitmapLayout(std::span<const std::byte> headers,
                                                     std::uint64_t fileSize) {
    // The length test must come first: the fixed offsets read below reach byte 45.
    if (headers.size() < kBitmapHeadersSize || fileSize < kBitmapHeadersSize ||
        headers[0] != std::byte{'B'} || headers[1] != std::byte{'M'}) {
        return {};
    }
    if (littleEndian(headers.subspan(14, 4)) != kInfoHeaderSize ||
        littleEndian(headers.subspan(26, 2)) != 1 || littleEndian(headers.subspan(28, 2)) != 24 ||
        littleEndian(headers.subspan(30, 4)) != kUncompressed) {
        return {};
    }
    const std::int64_t width = signed32(headers, 18);
    const std::int64_t height = signed32(headers, 22);
    // A negative height marks rows stored top first. In 64 bits, even -2^31 has an absolute value.
    const std::int64_t rows = std::abs(height);
    if (width <= 0 || width > kLargestSide || rows == 0 || rows > kLargestSide ||
        width * rows > kLargestArea) {
        return {};
    }
    const std::uint64_t offset = littleEndian(headers.subspan(10, 4));
    const std::uint64_t size = rowBytes(static_cast<std::size_t>(width)) * static_cast<std::size_t>(rows);
    // The offset is compared with fileSize first, so the unsigned subtraction cannot wrap. A
    // 100-byte file with offset 54 has room for 46 bytes of rows.
    if (offset < kBitmapHeadersSize || offset > fileSize || size > fileSize - offset) return {};
    return BitmapLayout{
        static_cast<int>(width),       static_cast<int>(rows), height < 0,
        signed32(headers, 38),         signed32(headers, 42),  static_cast<std::size_t>(offset),
        static_cast<std::size_t>(size)};
}

std::optional<BitmapPixels> uncompressedBitmap(std::span<const std::byte> file) {
    const auto layout =
        uncompressedBitmapLayout(file.first(std::min(file.size(), kBitmapHeadersSize)), file.size());
    if (!layout) return {};
    return BitmapPixels{*layout, file.subspan(layout->rowsOffset, layout->rowsSize)};
}

void writeRgb32(const BitmapPixels& bitmap, std::span<std::byte> destination, std::size_t stride) {
    // Without this, an empty bitmap would throw in the other form, which takes no empty part.
    if (bitmap.width <= 0 || bitmap.height <= 0) return;
    writeRgb32(bitmap, PixelRect{0, 0, bitmap.width, bitmap.height}, destination, stride);
}

void writeRgb32(const BitmapPixels& bitmap, const PixelRect& part, std::span<std::byte> destination,
                std::size_t stride) {
    // Subtracting avoids the int overflow that left + width could cause. In a bitmap 10 wide, left
    // 8 leaves 2, so width 3 throws.
    if (part.left < 0 || part.top < 0 || part.width <= 0 || part.height <= 0 ||
        part.width > bitmap.width - part.left || part.height > bitmap.height - part.top) {
        throw std::invalid_argument("the part lies outside the bitmap");
    }
    const auto width = static_cast<std::size_t>(part.width);
    const auto height = static_cast<std::size_t>(part.height);
    const auto bitmapHeight = static_cast<std::size_t>(bitmap.height);
    const std::size_t from = rowBytes(static_cast<std::size_t>(bitmap.width));
    const std::size_t to = width * 4;
    // The last row needs no padding after it: 3 rows of 2 pixels at stride 12 need 12 * 2 + 8 = 32
    // bytes.
    if (stride < to || destination.size() < stride * (height - 1) + to ||
        bitmap.rows.size() < from * bitmapHeight) {
        throw std::invalid_argument("bitmap pixels do not fit");
    }
    for (std::size_t y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(part.top) + y;
        // Rows stored bottom first are counted back from the end: of 4 rows, the top one is at
        // index 3.
        const std::byte* in = bitmap.rows.data() + (bitmap.topDown ? row : bitmapHeight - 1 - row) * from +
                              static_cast<std::size_t>(part.left) * 3;
        std::byte* out = destination.data() + y * stride;
        for (std::size_t x = 0; x < width; ++x, in += 3, out += 4) {
            const std::uint32_t pixel = 0xff000000u | std::to_integer<std::uint32_t>(in[2]) << 16 |
                                        std::to_integer<std::uint32_t>(in[1]) << 8 |
                                        std::to_integer<std::uint32_t>(in[0]);
            // memcpy, since the destination's bytes need not be aligned for a 32-bit word.
            std::memcpy(out, &pixel, sizeof pixel);
        }
    }
}

}  // namespace mrv
