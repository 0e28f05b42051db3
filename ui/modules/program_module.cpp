/*
 * Finds a library's file, resolves one function in it and logs a failure. Loading and resolving
 * are one step here, so a library that will not load and an entry it lacks both give null.
 */
#include "ui/modules/program_module.h"

#include "kit/log.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <mutex>
#include <set>
#include <string>

namespace mrv {

namespace {

QString moduleFile(const char* file) {
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.absoluteFilePath(QString::fromLatin1(file));
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(programs.absoluteFilePath(QString::fromUtf8(settings::kInstalledModules) + "/" +
                                                     QString::fromLatin1(file)));
}

}  // namespace

QFunctionPointer programModuleEntry(const char* file, const char* entry, std::string_view withoutIt) {
    QLibrary library(moduleFile(file));
    const QFunctionPointer found = library.resolve(entry);
    if (!found) {
        static std::mutex reporting;
        static std::set<std::string, std::less<>> reported;
        const std::lock_guard lock(reporting);
        // insert gives true only for a name not yet in the set, so later failures of the same file
        // stay silent.
        if (reported.insert(file).second) {
            logLine(std::string(file) + " did not load (" + library.errorString().toStdString() + "); " +
                    std::string(withoutIt));
        }
    }
    // QLibrary's destructor does not unload, so the pointer outlives `library`.
    return found;
}

}  // namespace mrv
