#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace mrv::testing {

// A colour of its own for nearly every pixel of a small picture, (x, y) counted from the top, as 0xffRRGGBB.
inline std::uint32_t samplePixel(int x, int y) {
    const std::uint32_t red = (x * 37 + y * 11 + 5) & 0xff;
    const std::uint32_t green = (y * 53 + x + 7) & 0xff;
    const std::uint32_t blue = (x * 29 + y * 3 + 1) & 0xff;
    return 0xff000000u | red << 16 | green << 8 | blue;
}

inline void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
}

// An uncompressed 24-bit Windows bitmap of sample pixels, bottom-up for a positive height and top-down for a
// negative one, its rows `gap` bytes past the headers. Row padding is not zero, so that a reader taking it
// for pixels shows.
inline std::string bitmapBytes(int width, int height, std::int32_t dotsPerMeterX = 3780,
                               std::int32_t dotsPerMeterY = 3780, std::size_t gap = 0) {
    const int rows = std::abs(height);
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    const std::size_t offset = 14 + 40 + gap;
    std::string bytes(offset + rowBytes * static_cast<std::size_t>(rows), '\xEE');
    bytes[0] = 'B';
    bytes[1] = 'M';
    putLittleEndian(bytes, 2, static_cast<std::uint32_t>(bytes.size()), 4);
    putLittleEndian(bytes, 6, 0, 4);
    putLittleEndian(bytes, 10, static_cast<std::uint32_t>(offset), 4);
    putLittleEndian(bytes, 14, 40, 4);
    putLittleEndian(bytes, 18, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, 22, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 26, 1, 2);
    putLittleEndian(bytes, 28, 24, 2);
    putLittleEndian(bytes, 30, 0, 4);
    putLittleEndian(bytes, 34, static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(rows)), 4);
    putLittleEndian(bytes, 38, static_cast<std::uint32_t>(dotsPerMeterX), 4);
    putLittleEndian(bytes, 42, static_cast<std::uint32_t>(dotsPerMeterY), 4);
    putLittleEndian(bytes, 46, 0, 4);
    putLittleEndian(bytes, 50, 0, 4);
    for (int row = 0; row < rows; ++row) {
        const int y = height < 0 ? row : rows - 1 - row;
        for (int x = 0; x < width; ++x) {
            const std::size_t at =
                offset + static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(x) * 3;
            const std::uint32_t pixel = samplePixel(x, y);
            bytes[at] = static_cast<char>(pixel & 0xff);
            bytes[at + 1] = static_cast<char>(pixel >> 8 & 0xff);
            bytes[at + 2] = static_cast<char>(pixel >> 16 & 0xff);
        }
    }
    return bytes;
}

}  // namespace mrv::testing
