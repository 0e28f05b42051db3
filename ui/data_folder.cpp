/*
 * Chooses the game's data folder by looking for one marker folder, and seeds the player's folder
 * when only the installed data is found.
 */
#include "ui/data_folder.h"

#include "kit/log.h"
#include "records/seeded_folder.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace mrv::ui {
namespace {

// A folder every copy of the game data holds; the others come with it.
constexpr const char* kDataMark = "texto";

bool holdsData(const QDir& folder) {
    return folder.exists(QString::fromLatin1(kDataMark));
}

std::string withSeparator(const QString& folder) {
    return QDir::cleanPath(folder).toStdString() + "/";
}

}  // namespace

DataFolder findDataFolder(const QString& programFolder, const QString& installedData,
                          const QString& playerFolder) {
    const QDir program(programFolder);
    // An absolute installedData is taken as it is; a relative one is joined to the program's
    // folder, so /opt/g/bin with ../share ends up as /opt/g/share.
    const QDir installed(program.absoluteFilePath(installedData));
    // Data beside the program wins even when installed data exists too; with neither, nothing is
    // seeded.
    if (holdsData(program) || !holdsData(installed)) return {withSeparator(program.absolutePath()), false};
    const std::string player = withSeparator(playerFolder);
    // A file that could not be copied is only logged: the player's folder is still the one
    // returned.
    for (const std::string& missed : seedFolder(withSeparator(installed.absolutePath()), player)) {
        logLine("could not copy " + missed + " of the game's data into " + player);
    }
    return {player, true};
}

DataFolder programDataFolder() {
    return findDataFolder(
        QCoreApplication::applicationDirPath(), QString::fromUtf8(settings::kInstalledData),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/mrv"));
}

}  // namespace mrv::ui
