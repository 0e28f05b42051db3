/*
 * Stands in for a back end that is not loaded yet. Until it comes, calls are kept as a device, a
 * file and a play state; once load() has it, they pass straight through. Loading waits for both an
 * opened sound and allowLoading(), in either order.
 */
#include "ui/media/deferred_media_player.h"

#include "kit/log.h"
#include "records/failure.h"
#include "ui/media/sound_files.h"

#include <QMetaObject>
#include <QObject>

namespace mrv {

DeferredMediaPlayer::DeferredMediaPlayer(Loader loader)
    : loader(std::move(loader)), loading(std::make_unique<QObject>()) {}

DeferredMediaPlayer::~DeferredMediaPlayer() = default;

void DeferredMediaPlayer::allowLoading() {
    allowed = true;
    if (opened) loadSoon();
}

void DeferredMediaPlayer::loadSoon() {
    if (!allowed || loadAsked) return;
    // Never cleared, so a loader that gave nothing is not asked again.
    loadAsked = true;
    QMetaObject::invokeMethod(
        loading.get(), [this] { load(); }, Qt::QueuedConnection);
}

void DeferredMediaPlayer::load() {
    backEnd = loader();
    if (!backEnd) return;
    backEnd->setDevice(device);
    // The sound may have been closed while the load was queued; the back end is then kept with
    // nothing open.
    if (!opened) return;
    try {
        backEnd->open(*opened);
    } catch (const Failure& failure) {
        // Checked when it was opened; changed on disk since, and nobody left to tell but the log.
        logLine(failure.what());
        return;
    }
    if (playing) backEnd->play();
}

void DeferredMediaPlayer::setDevice(SoundDevice chosen) {
    if (backEnd) return backEnd->setDevice(chosen);
    device = chosen;
}

void DeferredMediaPlayer::open(const std::string& path) {
    if (backEnd) return backEnd->open(path);
    // The old sound goes before the check, so a refused file leaves nothing opened or playing.
    close();
    checkSound(path);
    opened = path;
    loadSoon();
}

void DeferredMediaPlayer::play() {
    if (backEnd) return backEnd->play();
    playing = opened.has_value();
}

void DeferredMediaPlayer::pause() {
    if (backEnd) return backEnd->pause();
    playing = false;
}

void DeferredMediaPlayer::stop() {
    if (backEnd) return backEnd->stop();
    playing = false;
}

void DeferredMediaPlayer::close() {
    if (backEnd) return backEnd->close();
    opened.reset();
    playing = false;
}

}  // namespace mrv
