#include "ui/qt_pictures.h"

#include "records/failure.h"
#include "tests/support/bitmap_bytes.h"
#include "tests/support/temp_folder.h"

#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv::ui {
namespace {

using testing::bitmapBytes;

std::string indexedBitmapBytes(const testing::TempFolder& folder) {
    QImage indexed(5, 3, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int i = 0; i < 256; ++i) colours.push_back(qRgb(i, 255 - i, i / 2));
    indexed.setColorTable(colours);
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) indexed.setPixel(x, y, static_cast<uint>(x * 40 + y));
    }
    const std::string path = folder.path("indexed-scratch.bmp");
    EXPECT_TRUE(indexed.save(QString::fromStdString(path), "BMP"));
    return folder.read("indexed-scratch.bmp");
}

// Whichever reader decodes a picture, the game sees what Qt's own reader makes of its file. The pictures
// are made straight from their files: Qt reads the header of a top-down bitmap with a negative height,
// which QtPictures refuses before anything decodes it.
TEST(QtPictureDecoding, GivesWhatQtsReaderGives) {
    testing::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"bottom_up_odd_width.bmp", bitmapBytes(7, 5, 2835, 3780)},
        {"top_down.bmp", bitmapBytes(6, -4, 3780, 1)},
        // No dots per meter: both keep a new image's own.
        {"no_dots_per_meter.bmp", bitmapBytes(3, 3, 0, 0)},
        {"rows_past_a_gap.bmp", bitmapBytes(5, 2, 3780, 3780, 10)},
        {"indexed.bmp", indexedBitmapBytes(folder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QString::fromStdString(folder.path(c.name));
        folder.write(c.name, c.bytes);
        QImageReader qtReader(path);
        const QImage expected = qtReader.read();
        ASSERT_FALSE(expected.isNull()) << qtReader.errorString().toStdString();

        const QtPictureImage picture(path, "bmp", [](const std::string& text) { ADD_FAILURE() << text; });
        const QImage& decoded = picture.image();

        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.format(), expected.format());
        EXPECT_EQ(decoded.size(), expected.size());
        EXPECT_EQ(decoded, expected);
        EXPECT_EQ(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(decoded.dotsPerMeterY(), expected.dotsPerMeterY());

        // A part, read before the whole picture is and after it was let go, is that part of it.
        const QRect inside(1, 1, expected.width() - 2, expected.height() - 1);
        for (const QtPictureImage& from :
             {QtPictureImage(path, "bmp", [](const std::string& text) { ADD_FAILURE() << text; }), picture}) {
            from.release();
            const QImage part = from.part(inside);
            EXPECT_EQ(part, expected.copy(inside));
            EXPECT_EQ(part.format(), expected.format());
            EXPECT_EQ(part.dotsPerMeterX(), expected.dotsPerMeterX());
            EXPECT_EQ(part.dotsPerMeterY(), expected.dotsPerMeterY());
        }
        EXPECT_EQ(picture.image(), expected);
    }
}

TEST(QtPictureDecoding, ATrueColourBitmapCutBeforeItsPixelsFailsOnceWhenFirstDrawn) {
    testing::TempFolder folder;
    folder.write("cut.bmp", bitmapBytes(4, 4).substr(0, 14 + 40));
    std::vector<std::string> told;

    const Picture picture =
        QtPictures([&told](const std::string& text) { told.push_back(text); }).load(folder.path("cut.bmp"));
    EXPECT_EQ(picture.width, 4);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(partOf(picture, QRect(0, 0, 2, 2)).isNull());
    EXPECT_EQ(imageOf(picture), nullptr);
    EXPECT_EQ(imageOf(picture), nullptr);
    EXPECT_EQ(told, std::vector<std::string>{"Bitmap image is not valid"});
}

// The size comes from the header alone, as Qt's reader gave it, and the same files are refused.
TEST(QtPictureLoading, KnowsAPicturesSizeFromItsHeaderAndRefusesWhatItRefused) {
    testing::TempFolder folder;
    const struct {
        const char* name;
        std::string bytes;
        int width;
        int height;
    } cases[] = {
        {"bottom_up.bmp", bitmapBytes(7, 5), 7, 5},
        {"indexed.bmp", indexedBitmapBytes(folder), 5, 3},
        {"top_down.bmp", bitmapBytes(6, -4), 0, 0},
        {"empty.bmp", "", 0, 0},
        {"headers_cut.bmp", bitmapBytes(4, 4).substr(0, 30), 0, 0},
        {"text.bmp", "BM is not enough to be a picture", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(c.name, c.bytes);
        try {
            const Picture picture = QtPictures().load(folder.path(c.name));
            EXPECT_EQ(picture.width, c.width);
            EXPECT_EQ(picture.height, c.height);
        } catch (const Failure& failure) {
            EXPECT_EQ(c.width, 0) << failure.what();
            EXPECT_STREQ(failure.what(), "Bitmap image is not valid");
        }
    }
}

}  // namespace
}  // namespace mrv::ui
