#include "ui/media/sound_module.h"

#include "kit/log.h"
#include "ui/modules/program_module.h"

#include <atomic>

namespace mrv {

std::unique_ptr<MediaPlayer> loadSoundBackEnd() {
    using MakeMediaPlayer = MediaPlayer* (*)();
    const auto make = reinterpret_cast<MakeMediaPlayer>(
        programModuleEntry(kSoundModuleFile, kSoundModuleEntry, [](const QString& why) {
            static std::atomic<bool> reported = false;
            if (!reported.exchange(true)) {
                logLine("the sound back end did not load (" + why.toStdString() +
                        "); sounds will play in silence");
            }
        }));
    if (!make) return nullptr;
    return std::unique_ptr<MediaPlayer>(make());
}

}  // namespace mrv
