#include "ui/media/sound_module.h"

#include "kit/log.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <atomic>

namespace mrv {

namespace {

using MakeMediaPlayer = MediaPlayer* (*)();

QString moduleFile() {
    const QDir programs(QCoreApplication::applicationDirPath());
    const QString beside = programs.absoluteFilePath(QString::fromLatin1(kSoundModuleFile));
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(programs.absoluteFilePath(QString::fromUtf8(settings::kInstalledModules) + "/" +
                                                     QString::fromLatin1(kSoundModuleFile)));
}

void reportOnce(const QString& why) {
    static std::atomic<bool> reported = false;
    if (!reported.exchange(true)) logLine(why.toStdString() + "; sounds will play in silence");
}

}  // namespace

std::unique_ptr<MediaPlayer> loadSoundBackEnd() {
    // Never unloaded: the player it makes lives to the program's end.
    QLibrary library(moduleFile());
    const auto make = reinterpret_cast<MakeMediaPlayer>(library.resolve(kSoundModuleEntry));
    if (!make) {
        reportOnce(QStringLiteral("the sound back end did not load (%1)").arg(library.errorString()));
        return nullptr;
    }
    return std::unique_ptr<MediaPlayer>(make());
}

}  // namespace mrv
