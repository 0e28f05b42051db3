/*
 * Checks how an uncompressed 24-bit bitmap held in memory is recognised and turned into 32-bit
 * pixels. Each test builds file bytes with bitmapBytes, passes a view of them to
 * uncompressedBitmap, and either expects no value or hands the result to writeRgb32. The expected
 * colours come from samplePixel, addressed from the top left corner whichever way the rows are
 * stored. Malformed files are answered with an empty optional, while wrong arguments to writeRgb32
 * throw std::invalid_argument.
 */
#include "records/bitmap_pixels.h"

#include "tests/support/bitmap_bytes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrv {
namespace {

using testing::bitmapBytes;
using testing::putLittleEndian;
using testing::samplePixel;

// Fills the output before a write, so that a byte changed in the gap between rows shows up.
constexpr std::byte kUntouched{0x5A};

// The span borrows the string's storage, so the string has to outlive every use of the span.
std::span<const std::byte> asBytes(const std::string& file) {
    return std::as_bytes(std::span(file));
}

// Copies four bytes instead of casting the pointer, because a byte offset promises no alignment
// for a 32-bit read. At least four bytes must remain from the given offset.
std::uint32_t wordAt(const std::vector<std::byte>& image, std::size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, image.data() + at, sizeof word);
    return word;
}

TEST(BitmapPixels, DecodesEveryRowTopFirstWithinTheCallersStride) {
    // The height's sign gives the row order: positive is bottom-up, negative top-down. At three
    // bytes a pixel, widths 1 to 5 take 3, 6, 9, 12 and 15 bytes, padded by 1, 2, 3, 0 and 1 to a
    // multiple of four. The gap is the number of extra bytes between the headers and the first
    // row.
    const struct {
        int width;
        int height;
        std::size_t gap;
    } cases[] = {
        // Bottom-up, with rows of each of the four paddings.
        {1, 3, 0},
        {2, 3, 0},
        {3, 3, 0},
        {4, 3, 0},
        {5, 3, 0},
        // Top-down.
        {1, -3, 0},
        {2, -3, 0},
        {3, -3, 0},
        {4, -3, 0},
        {5, -3, 0},
        // A lone pixel, and rows that start some way past the headers, where the header says.
        {1, 1, 0},
        {3, 2, 7},
        {5, -2, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " gap " << c.gap);
        const std::string file = bitmapBytes(c.width, c.height, 3780, 3780, c.gap);
        const auto bitmap = uncompressedBitmap(asBytes(file));
        ASSERT_TRUE(bitmap);
        // The decoded height is a plain row count; the sign survives only as topDown.
        const int rows = std::abs(c.height);
        EXPECT_EQ(bitmap->width, c.width);
        EXPECT_EQ(bitmap->height, rows);
        EXPECT_EQ(bitmap->topDown, c.height < 0);

        // A stride wider than the row, and not a byte more than the last row needs.
        const std::size_t stride = static_cast<std::size_t>(c.width) * 4 + 8;
        // For width 3 and 3 rows the stride is 20, so the image is 20 * 2 + 12 = 52 bytes. A
        // writer that filled the stride after the last row would run past the end.
        std::vector<std::byte> image(
            stride * static_cast<std::size_t>(rows - 1) + static_cast<std::size_t>(c.width) * 4, kUntouched);
        writeRgb32(*bitmap, image, stride);

        for (int y = 0; y < rows; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * stride;
            for (int x = 0; x < c.width; ++x) {
                EXPECT_EQ(wordAt(image, row + static_cast<std::size_t>(x) * 4), samplePixel(x, y))
                    << "at " << x << "," << y;
            }
            // The last row is skipped because the buffer ends with its pixels and has no gap to
            // inspect.
            if (y + 1 < rows) {
                for (std::size_t at = row + static_cast<std::size_t>(c.width) * 4; at < row + stride; ++at) {
                    EXPECT_EQ(image[at], kUntouched) << "past row " << y;
                }
            }
        }
    }
}

TEST(BitmapPixels, KeepsTheHeadersDotsPerMeterAsTheyAre) {
    // Two different values, one of them negative, show that the axes are not swapped and that the
    // sign is neither dropped nor rejected.
    const std::string file = bitmapBytes(2, 2, 2835, -1);
    const auto bitmap = uncompressedBitmap(asBytes(file));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->dotsPerMeterX, 2835);
    EXPECT_EQ(bitmap->dotsPerMeterY, -1);
}

// Each case spoils one thing of a well-formed 3x2 file, whose rows take 24 bytes.
TEST(BitmapPixels, LeavesEveryOtherFileAlone) {
    // The untouched file must be accepted first, otherwise the refusals below would prove nothing
    // about the spoiled field.
    const std::string good = bitmapBytes(3, 2);
    ASSERT_TRUE(uncompressedBitmap(asBytes(good)));
    // Each patch overwrites count bytes at offset at with value, lowest byte first. The file is 54
    // header bytes plus 24 row bytes, 78 in all, so rows starting at 55 would end at 79, one byte
    // too far. With an offset of UINT32_MAX, adding 24 in 32 bits would give 23 and seem to fit.
    // INT_MIN is there because its magnitude has no int of its own.
    const struct {
        const char* what;
        std::size_t at;
        std::size_t count;
        std::uint32_t value;
    } patches[] = {
        {"another signature", 0, 2, 'B' | 'A' << 8},
        {"a core header", 14, 4, 12},
        {"a larger header", 14, 4, 108},
        {"two planes", 26, 2, 2},
        {"8 bits a pixel", 28, 2, 8},
        {"32 bits a pixel", 28, 2, 32},
        {"run-length compression", 30, 4, 1},
        {"bit fields", 30, 4, 3},
        {"no width", 18, 4, 0},
        {"a negative width", 18, 4, static_cast<std::uint32_t>(-3)},
        {"no height", 22, 4, 0},
        {"the widest width", 18, 4, INT_MAX},
        {"the tallest height", 22, 4, static_cast<std::uint32_t>(INT_MIN)},
        // Rows of 4 bytes if their size is counted in 32 bits, which 24 bytes would hold.
        {"a width whose rows wrap in 32 bits", 18, 4, 0x55555556},
        {"rows starting inside the headers", 10, 4, 53},
        {"rows starting past the end", 10, 4, static_cast<std::uint32_t>(good.size()) + 1},
        {"rows one byte past the end", 10, 4, 55},
        {"rows past the end by 4 gigabytes", 10, 4, UINT32_MAX},
    };
    for (const auto& patch : patches) {
        // A fresh copy for each case keeps the patches from adding up.
        std::string file = good;
        putLittleEndian(file, patch.at, patch.value, patch.count);
        EXPECT_FALSE(uncompressedBitmap(asBytes(file))) << patch.what;
    }
    // The sizes step back through the file: 77 bytes lack one padding byte, 66 hold a single row
    // of 12, 53 stop one byte before the headers end, and 2 leave just the signature.
    const struct {
        const char* what;
        std::size_t size;
    } cuts[] = {
        {"padding of the last row", good.size() - 1},
        {"rows", 14 + 40 + 12},
        {"info header", 14 + 39},
        {"file header", 2},
        {"everything", 0},
    };
    for (const auto& cut : cuts) {
        EXPECT_FALSE(uncompressedBitmap(asBytes(good.substr(0, cut.size)))) << "cut in the " << cut.what;
    }
    // Four pixels take exactly 12 bytes, so these rows have no padding and the missing byte
    // belongs to a pixel.
    const std::string unpadded = bitmapBytes(4, -2);
    EXPECT_FALSE(uncompressedBitmap(asBytes(unpadded.substr(0, unpadded.size() - 1)))) << "cut in a pixel";
}

TEST(BitmapPixels, TakesSidesUpTo32768) {
    // The limit applies to each side separately and to the height without its sign, so -32768
    // passes and -32769 does not.
    const struct {
        int width;
        int height;
        bool taken;
    } cases[] = {
        {32768, 1, true}, {32769, 1, false}, {1, -32768, true}, {1, 32769, false}, {1, -32769, false},
    };
    for (const auto& c : cases) {
        // The temporary file bytes live until the end of this full expression, which is long
        // enough because nothing but has_value is asked of the result.
        EXPECT_EQ(uncompressedBitmap(asBytes(bitmapBytes(c.width, c.height))).has_value(), c.taken)
            << c.width << "x" << c.height;
    }
}

TEST(BitmapPixels, APartIsWrittenAsTheSamePixelsOfTheWholePicture) {
    // A part is given as left, top, width and height, counted from the picture's top left corner
    // even when the file stores its rows bottom-up.
    const struct {
        int height;
        PixelRect part;
    } cases[] = {
        {7, {0, 0, 5, 7}},                      // the whole picture
        {7, {1, 2, 3, 4}}, {-7, {1, 2, 3, 4}},  // bottom-up and top-down
        {7, {4, 6, 1, 1}},                      // its bottom right pixel
        {7, {0, 3, 5, 1}},                      // one whole row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "height " << c.height << " part " << c.part.left << ","
                                          << c.part.top << " " << c.part.width << "x" << c.part.height);
        const std::string file = bitmapBytes(5, c.height);
        const auto bitmap = uncompressedBitmap(asBytes(file));
        ASSERT_TRUE(bitmap);
        // The stride follows the part and not the picture: a part 3 wide and 4 high fills 12 * 4 =
        // 48 bytes without gaps.
        const std::size_t stride = static_cast<std::size_t>(c.part.width) * 4;
        std::vector<std::byte> image(stride * static_cast<std::size_t>(c.part.height), kUntouched);
        writeRgb32(*bitmap, c.part, image, stride);
        for (int y = 0; y < c.part.height; ++y) {
            for (int x = 0; x < c.part.width; ++x) {
                // The part's own corner lands at the start of the image. For the part at 1,2 the
                // word at 0,0 must be the picture's pixel 1,2.
                EXPECT_EQ(
                    wordAt(image, static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4),
                    samplePixel(c.part.left + x, c.part.top + y))
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(BitmapPixels, RefusesAPartOutsideThePicture) {
    const std::string file = bitmapBytes(5, 7);
    const BitmapPixels bitmap = *uncompressedBitmap(asBytes(file));
    // Room for the whole 5x7 picture, so a refusal can come from the part alone and not from a
    // small buffer.
    std::vector<std::byte> image(4 * 5 * 7);
    // Two parts start before the picture, two run past it (4 + 2 is over 5 wide, 6 + 2 over 7
    // high), and two are empty, which is refused as well.
    for (const PixelRect part : {PixelRect{-1, 0, 2, 2}, PixelRect{0, -1, 2, 2}, PixelRect{4, 0, 2, 1},
                                 PixelRect{0, 6, 1, 2}, PixelRect{0, 0, 0, 1}, PixelRect{0, 0, 1, 0}}) {
        EXPECT_THROW(writeRgb32(bitmap, part, image, 20), std::invalid_argument)
            << part.left << "," << part.top << " " << part.width << "x" << part.height;
    }
}

TEST(BitmapPixels, RefusesToWritePastEitherBuffer) {
    const std::string file = bitmapBytes(3, 2);
    const BitmapPixels bitmap = *uncompressedBitmap(asBytes(file));
    // Copying the description and trimming its view by one byte imitates a source shorter than its
    // width and height call for.
    BitmapPixels shortRows = bitmap;
    shortRows.rows = bitmap.rows.first(bitmap.rows.size() - 1);
    // Two rows of 3 pixels at a stride of 16 need 16 + 12 = 28 bytes; the second buffer is one
    // byte short of that.
    std::vector<std::byte> image(16 + 12);
    std::vector<std::byte> shortImage(16 + 11);

    // A stride of 11 is less than the 12 bytes of one row, so rows would overlap.
    EXPECT_THROW(writeRgb32(bitmap, image, 11), std::invalid_argument);
    EXPECT_THROW(writeRgb32(bitmap, shortImage, 16), std::invalid_argument);
    EXPECT_THROW(writeRgb32(shortRows, image, 16), std::invalid_argument);
    EXPECT_NO_THROW(writeRgb32(bitmap, image, 16));
}

}  // namespace
}  // namespace mrv
