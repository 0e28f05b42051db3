/*
 * Exports the player's maker under an unmangled name, for lookup by string.
 */
#include "ui/media/qt_media_player.h"
#include "ui/media/sound_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT mrv::MediaPlayer* mrvMakeMediaPlayer() {
    return new mrv::QtMediaPlayer();
}
