#include "data/generator/catalogue.h"
#include "data/generator/contact_sheet.h"
#include "data/generator/program_icons.h"
#include "data/generator/tunes.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

// The programs' icons as a desktop's icon theme keeps them: hicolor/16x16/apps/mrv.png and so on.
bool writeIcons(const QDir& output) {
    for (const mrv::data::ProgramIcon& icon : mrv::data::programIcons()) {
        for (const int side : mrv::data::kIconSides) {
            const QString folder = output.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(side));
            const QString path = QDir(folder).filePath(icon.program + QStringLiteral(".png"));
            if (!QDir().mkpath(folder) || !mrv::data::renderIcon(icon, side).save(path, "PNG")) {
                std::fprintf(stderr, "mrvdata: cannot write %s\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// Writes every picture and tune that ships beside the game into the folder given, as img1/, img2/,
// img3/, taro/ and musica/; with --sheet FOLDER it also lays the pictures out on contact sheets there.
// With --icons FOLDER it writes only the programs' icons, into that folder.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QStringList arguments = application.arguments();
    arguments.removeFirst();
    if (arguments.size() == 2 && arguments.front() == QStringLiteral("--icons")) {
        return writeIcons(QDir(arguments.back())) ? 0 : 1;
    }
    QString sheetFolder;
    const qsizetype sheetAt = arguments.indexOf("--sheet");
    if (sheetAt >= 0 && sheetAt + 1 < arguments.size()) {
        sheetFolder = arguments.at(sheetAt + 1);
        arguments.remove(sheetAt, 2);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr,
                     "usage: mrvdata OUTPUT_FOLDER [--sheet SHEET_FOLDER] | mrvdata --icons ICON_FOLDER\n");
        return 2;
    }
    const QDir output(arguments.front());

    const mrv::data::Catalogue catalogue = mrv::data::gameCatalogue();
    for (const mrv::data::PictureEntry& entry : catalogue.pictures()) {
        const QString path = output.filePath(entry.path);
        QDir().mkpath(QFileInfo(path).path());
        if (!mrv::data::render(entry).save(path, "BMP")) {
            std::fprintf(stderr, "mrvdata: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    const QString tuneFolder = output.filePath("musica");
    QDir().mkpath(tuneFolder);
    for (const mrv::data::Tune& tune : mrv::data::gameTunes()) {
        const QString path = QDir(tuneFolder).filePath(tune.file);
        if (!mrv::data::writeMidiFile(path.toStdString(), tune.song)) {
            std::fprintf(stderr, "mrvdata: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!sheetFolder.isEmpty()) {
        const QStringList sheets = mrv::data::writeContactSheets(catalogue, sheetFolder);
        if (sheets.isEmpty()) {
            std::fprintf(stderr, "mrvdata: cannot write the contact sheets in %s\n", qPrintable(sheetFolder));
            return 1;
        }
        for (const QString& sheet : sheets) std::printf("%s\n", qPrintable(sheet));
    }
    return 0;
}
