/*
 * Turns the entry point found in the sound library into a media player the caller owns, or nullptr
 * without one.
 */
#include "ui/media/sound_module.h"

#include "ui/modules/program_module.h"

namespace mrv {

std::unique_ptr<MediaPlayer> loadSoundBackEnd() {
    using MakeMediaPlayer = MediaPlayer* (*)();
    const auto make = reinterpret_cast<MakeMediaPlayer>(
        programModuleEntry(kSoundModuleFile, kSoundModuleEntry, "sounds will play in silence"));
    if (!make) return nullptr;
    return std::unique_ptr<MediaPlayer>(make());
}

}  // namespace mrv
