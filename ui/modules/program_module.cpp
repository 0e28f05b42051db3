#include "ui/modules/program_module.h"

#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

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

QFunctionPointer programModuleEntry(const char* file, const char* entry,
                                    const std::function<void(const QString& why)>& whyNot) {
    QLibrary library(moduleFile(file));
    const QFunctionPointer found = library.resolve(entry);
    if (!found) whyNot(library.errorString());
    return found;
}

}  // namespace mrv
