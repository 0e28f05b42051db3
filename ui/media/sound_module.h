#pragma once

#include "kit/ports.h"

#include <memory>

namespace mrv {

// The game's sound back end (the MIDI synthesiser and Qt Multimedia, with the sound server's client
// under them) is a library of its own (see program_module.h), loaded when a sound is first to play.
inline constexpr const char* kSoundModuleFile = "mrvsound.so";
// The one function the library gives: a new media player, for the caller to own.
inline constexpr const char* kSoundModuleEntry = "mrvMakeMediaPlayer";

// Loads the library and makes its media player; nullptr when it will not load, which is logged once.
std::unique_ptr<MediaPlayer> loadSoundBackEnd();

}  // namespace mrv
