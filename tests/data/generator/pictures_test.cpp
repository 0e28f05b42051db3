/*
 * Checks the bitmaps of the data folder against two lists of expected sizes, one read from a
 * tab-separated inventory file and one built from naming patterns. Both lists hold paths relative
 * to the data folder, so they can be merged and compared with what a walk through the folders
 * finds. The later tests look at pixels instead, to catch pictures that have the right name but
 * the wrong content.
 */
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <gtest/gtest.h>

#include <vector>

namespace {

// The path uses forward slashes, as in "img1/lp03.bmp". It is also the key by which duplicates and
// unlisted files are found, so both lists must spell it the same way.
struct Expected {
    QString path;
    int width;
    int height;
};

QString shipped(const QString& path) {
    return QString(MRV_DATA_FOLDER) + "/" + path;
}

// Failures are recorded with EXPECT because ASSERT returns without a value and cannot be used in a
// function that returns one.
std::vector<Expected> inventory() {
    QFile file(MRV_PICTURE_INVENTORY);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << MRV_PICTURE_INVENTORY;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    std::vector<Expected> pictures;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList fields = line.split('\t');
        EXPECT_EQ(fields.size(), 5) << line.toStdString();
        // The fields are read by index below, so a line of another length is reported and then
        // left out.
        if (fields.size() != 5) continue;
        // Fields 0 and 1 form the path, 2 and 3 the size; the fifth is only counted. A size that
        // is not a number becomes 0 and fails against the real image.
        pictures.push_back({fields[0] + "/" + fields[1], fields[2].toInt(), fields[3].toInt()});
    }
    return pictures;
}

// The pictures that records name by a scheme rather than the game by a fixed name: the races'
// pictures, the familiars, the domain steps and the spells.
std::vector<Expected> schemePictures() {
    std::vector<Expected> pictures;
    // Each code gives 21 + 1 + 1 + 3 = 26 pictures, 156 for the six. With 10 for familiars, 10 for
    // steps and 8 for spells the list holds 184.
    for (const QString code : {"lp", "dc", "gn", "sr", "fx", "dd"}) {
        for (int stage = 1; stage <= 21; ++stage) {
            // The stage is padded to two digits: "lp" and 3 give "img1/lp03.bmp". Attack and spell
            // numbers are not padded.
            pictures.push_back({QString("img1/%1%2.bmp").arg(code).arg(stage, 2, 10, QChar('0')), 200, 200});
        }
        pictures.push_back({"img1/" + code + "esc.bmp", 200, 200});
        pictures.push_back({"img1/" + code + "domo.bmp", 200, 200});
        for (int attack = 1; attack <= 3; ++attack)
            pictures.push_back({QString("img1/%1at%2.bmp").arg(code).arg(attack), 89, 89});
    }
    for (const QString familiar : {"gato", "coruja", "sapo", "corvo", "serpente"}) {
        pictures.push_back({"img3/" + familiar + ".bmp", 105, 105});
        pictures.push_back({"img3/" + familiar + "2.bmp", 105, 105});
    }
    for (const QString step : {"caverna", "floresta", "ponte", "lago", "torre", "portal", "ruinas",
                               "montanha", "pantano", "trono"}) {
        pictures.push_back({"img3/" + step + ".bmp", 105, 105});
    }
    for (int spell = 1; spell <= 8; ++spell)
        pictures.push_back({QString("img3/feitico%1.bmp").arg(spell), 105, 105});
    return pictures;
}

QImage readBitmap(const QString& path) {
    QImageReader reader(shipped(path), "bmp");
    // With detection off, a file of another format renamed to .bmp gives a null image instead of
    // being read by its content.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// An unreadable picture ends this function at once, leaving the rest of the list unchecked, while
// a wrong size lets the loop go on.
void expectShipped(const std::vector<Expected>& pictures) {
    for (const Expected& picture : pictures) {
        SCOPED_TRACE(picture.path.toStdString());
        const QImage image = readBitmap(picture.path);
        ASSERT_FALSE(image.isNull()) << "missing or not a bitmap";
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
    }
}

TEST(ShippedPictures, EveryPictureOfTheInventoryIsABitmapOfItsSize) {
    const std::vector<Expected> pictures = inventory();
    ASSERT_FALSE(pictures.empty());
    QSet<QString> seen;
    for (const Expected& picture : pictures) {
        EXPECT_FALSE(seen.contains(picture.path)) << "listed twice: " << picture.path.toStdString();
        seen.insert(picture.path);
    }
    expectShipped(pictures);
}

TEST(ShippedPictures, RacesFamiliarsDomainStepsAndSpellsFollowTheirNames) {
    expectShipped(schemePictures());
}

TEST(ShippedPictures, NothingShipsThatIsNotAccountedFor) {
    QSet<QString> known;
    for (const Expected& picture : inventory()) known.insert(picture.path);
    for (const Expected& picture : schemePictures()) known.insert(picture.path);
    for (const QString folder : {"img1", "img2", "img3", "taro"}) {
        QDirIterator files(shipped(folder), QDir::Files);
        while (files.hasNext()) {
            // The iterator starts before the first file, so next() has to run before fileName()
            // can name one.
            files.next();
            const QString path = folder + "/" + files.fileName();
            EXPECT_TRUE(known.contains(path)) << "not in the inventory: " << path.toStdString();
        }
    }
}

TEST(ShippedPictures, MoodsAndButtonStatesLookDifferent) {
    std::vector<QStringList> sets;
    for (const QString code : {"lp", "dc", "gn", "sr", "fx", "dd"}) {
        // The groups of four are 04-07, 08-11, 12-15 and 16-19; pictures 20 and 21 form a pair of
        // their own.
        for (int first = 4; first <= 16; first += 4) {
            QStringList moods;
            for (int mood = 0; mood < 4; ++mood)
                moods << QString("img1/%1%2.bmp").arg(code).arg(first + mood, 2, 10, QChar('0'));
            sets.push_back(moods);
        }
        sets.push_back(
            {QString("img1/%1%2.bmp").arg(code).arg(20), QString("img1/%1%2.bmp").arg(code).arg(21)});
    }
    for (int button = 1; button <= 16; ++button) {
        sets.push_back(
            {QString("img2/but%1%2.bmp").arg(button).arg(1), QString("img2/but%1%2.bmp").arg(button).arg(2)});
    }
    for (const QString familiar : {"gato", "coruja", "sapo", "corvo", "serpente"}) {
        sets.push_back({"img3/" + familiar + ".bmp", "img3/" + familiar + "2.bmp"});
    }
    sets.push_back({"img2/edguia1.bmp", "img2/edguia2.bmp"});
    for (const QStringList& set : sets) {
        std::vector<QImage> images;
        for (const QString& path : set) {
            images.push_back(readBitmap(path));
            // A null image differs from a real one, so without this check a missing picture would
            // pass the comparison below.
            ASSERT_FALSE(images.back().isNull()) << path.toStdString();
        }
        // Starting b after a compares each pair once and no picture with itself: a set of four
        // gives six comparisons.
        for (std::size_t a = 0; a < images.size(); ++a) {
            for (std::size_t b = a + 1; b < images.size(); ++b) {
                EXPECT_NE(images[a], images[b]) << set[a].toStdString() << " and " << set[b].toStdString();
            }
        }
    }
}

TEST(ShippedPictures, DecorationsAreDrawnOnTheirKeyColour) {
    // A picture shown transparent leaves out the colour of its bottom-left pixel.
    for (const QString path : {"img2/flores.bmp", "img2/frutas.bmp"}) {
        const QImage image = readBitmap(path);
        ASSERT_FALSE(image.isNull()) << path.toStdString();
        EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor("#FF00FF")) << path.toStdString();
        // A second point, away from the corner, shows that the colour is not limited to the one
        // pixel that sets the key.
        EXPECT_EQ(image.pixelColor(100, 100), QColor("#FF00FF")) << path.toStdString();
    }
}

TEST(ShippedPictures, TheGodsPupilsRestOnTheWhitesOfTheirEyes) {
    // The about box lays 2 by 2 pupils with their top-left corners here, the right ones 10 further on,
    // and moves them one pixel each way.
    const QImage gods = readBitmap("img2/deuses.bmp");
    ASSERT_FALSE(gods.isNull());
    for (const QPoint leftPupil : {QPoint(70, 60), QPoint(210, 60)}) {
        for (const int eye : {0, 10}) {
            for (const QPoint step :
                 {QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                // Adding 1 to both coordinates gives the lower right pixel of the pupil. For the
                // corner (70, 60), the right eye and the step (1, 0) this is (82, 61). Two
                // corners, two eyes and five steps make 20 points.
                const QPoint centre = leftPupil + QPoint(eye + 1, 1) + step;
                const QColor white = gods.pixelColor(centre);
                EXPECT_GT(white.lightness(), 200) << centre.x() << "," << centre.y();
            }
        }
    }
}

}  // namespace
