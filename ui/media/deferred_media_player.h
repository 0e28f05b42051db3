#pragma once

#include "kit/ports.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QObject;

namespace mrv {

// The game's media player as a program holds it: the sound back end it stands for, with the libraries
// under it, is loaded only once a sound has been opened and loading has been allowed, on the event loop
// after that, so neither the start-up nor a program that never plays a sound pays for it. Until then
// the file opened and whether it was asked to play are remembered and handed on when the back end
// comes; what the back end would refuse at open is refused here just the same. A back end that does
// not load leaves the game in silence. Needs a Qt application object.
class DeferredMediaPlayer : public MediaPlayer {
  public:
    // Gives the back end, or nullptr (having said why on the log) when there is none to be had.
    using Loader = std::function<std::unique_ptr<MediaPlayer>()>;

    explicit DeferredMediaPlayer(Loader loader);
    ~DeferredMediaPlayer() override;
    DeferredMediaPlayer(const DeferredMediaPlayer&) = delete;
    DeferredMediaPlayer& operator=(const DeferredMediaPlayer&) = delete;

    // From now on the back end may load; at once if a sound is already waiting for it.
    void allowLoading();

    void setDevice(SoundDevice device) override;
    void open(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

  private:
    void loadSoon();
    void load();

    Loader loader;
    bool allowed = false;
    bool loadAsked = false;
    std::unique_ptr<MediaPlayer> backEnd;
    // What the game asked for before the back end came.
    SoundDevice device = SoundDevice::Automatic;
    std::optional<std::string> opened;
    bool playing = false;
    // Receives the queued load; going with the player, it takes a load still queued with it.
    std::unique_ptr<QObject> loading;
};

}  // namespace mrv
