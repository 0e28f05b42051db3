#pragma once

#include "kit/ports.h"
#include "ui/media/midi_renderer.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class QAudioOutput;
class QObject;
class QAudioSink;
class QMediaPlayer;

namespace mrv {

class MidiStream;

// The game's media player. MIDI tunes are rendered here through the General MIDI sound font and fed
// to the default audio output; other sounds (WAV, MP3) play through Qt Multimedia. A file that cannot
// be read, a MIDI file that is not one, or a WAV or MP3 file whose headers show it will not play raises
// a failure at open: with no sound device, a sound font that does not load or a sound that passes its
// headers and still will not decode, the game goes on in silence and the reason goes to the log. Needs
// a Qt application object, and its event loop to be heard. The sound font is read on a thread of its
// own, so the first tune starts a moment after it is played, once the font is in; and only once a tune
// is opened with a sound device there to hear it.
class QtMediaPlayer : public MediaPlayer {
  public:
    // Whether the desktop has a sound device now.
    static bool soundDevicePresent();

    explicit QtMediaPlayer(std::string soundFontPath = kSoundFontPath,
                           std::function<bool()> hasSoundDevice = soundDevicePresent);
    ~QtMediaPlayer() override;
    QtMediaPlayer(const QtMediaPlayer&) = delete;
    QtMediaPlayer& operator=(const QtMediaPlayer&) = delete;

    void setDevice(SoundDevice device) override;
    void open(const std::string& path) override;
    void play() override;
    void pause() override;
    void stop() override;
    void close() override;

  private:
    enum class Opened { Nothing, Midi, Sampled };

    void openMidi(const std::string& path);
    void makeMidiRendererIfHeard();
    void midiRendererMade();
    void openSampled(const std::string& path);
    void playMidi();
    bool prepareMidiOutput();
    void stopMidiOutput();

    std::string soundFontPath;
    std::function<bool()> hasSoundDevice;
    Opened opened = Opened::Nothing;
    // Made at the first MIDI tune that can be heard and kept, so the sound font is read once. Until it
    // has been made the tune opened waits in `waitingTune`, with whether it was asked to play.
    std::unique_ptr<MidiRenderer> midi;
    bool lookingForDevice = false;
    std::future<std::unique_ptr<MidiRenderer>> makingMidi;
    std::vector<char> waitingTune;
    bool playWhenMade = false;
    // Receives the news that the renderer is made, on the thread of the event loop.
    std::unique_ptr<QObject> news;
    // Made at the first MIDI tune played and kept: letting a Qt audio sink go runs the event loop,
    // which must not happen in the middle of a game handler.
    std::unique_ptr<MidiStream> midiStream;
    std::unique_ptr<QAudioSink> midiSink;
    std::unique_ptr<QAudioOutput> sampledOutput;
    std::unique_ptr<QMediaPlayer> sampled;
};

}  // namespace mrv
