#include "ui/media/qt_media_player.h"

#include "kit/log.h"
#include "ui/media/midi_stream.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSink>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <atomic>

namespace mrv {

namespace {

void logOnce(std::atomic<bool>& logged, const std::string& text) {
    if (!logged.exchange(true)) logLine(text);
}

constexpr const char* kNoDeviceText = "there is no sound device; sounds will play in silence";
std::atomic<bool> noDeviceLogged = false;
std::atomic<bool> sinkFailureLogged = false;

}  // namespace

bool QtMediaPlayer::soundDevicePresent() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

QtMediaPlayer::QtMediaPlayer(std::string soundFontPath, std::function<bool()> hasSoundDevice)
    : soundFontPath(std::move(soundFontPath)),
      hasSoundDevice(std::move(hasSoundDevice)),
      news(std::make_unique<QObject>()) {}

QtMediaPlayer::~QtMediaPlayer() {
    stopMidiOutput();
    // The renderer still being made is waited for here, and its news dropped with `news`.
    if (makingMidi.valid()) makingMidi.wait();
}

// There is no CD drive to play from: a tune asked of the CD plays from its file like any other.
void QtMediaPlayer::setDevice(SoundDevice) {}

void QtMediaPlayer::open(const std::string& path) {
    close();
    if (isMidiName(path)) {
        openMidi(path);
    } else {
        openSampled(path);
    }
}

void QtMediaPlayer::openMidi(const std::string& path) {
    std::vector<char> tune = readTune(path);
    opened = Opened::Midi;
    if (midi) {
        midi->load(std::move(tune));
        return;
    }
    waitingTune = std::move(tune);
    if (lookingForDevice || makingMidi.valid()) return;
    lookingForDevice = true;
    // Looked for once the running handler is over: the media back end that the look wakes takes a
    // moment, which the game's start need not wait for.
    QMetaObject::invokeMethod(
        news.get(), [this] { makeMidiRendererIfHeard(); }, Qt::QueuedConnection);
}

void QtMediaPlayer::makeMidiRendererIfHeard() {
    lookingForDevice = false;
    if (opened != Opened::Midi || midi || makingMidi.valid()) return;
    // The synthesiser and its font hold a good part of the game's memory: without a sound device to
    // hear them they wait for a tune opened with one.
    if (!hasSoundDevice()) {
        logOnce(noDeviceLogged, kNoDeviceText);
        return;
    }
    makingMidi = std::async(std::launch::async, [this, font = soundFontPath] {
        auto made = std::make_unique<MidiRenderer>(font);
        QMetaObject::invokeMethod(
            news.get(), [this] { midiRendererMade(); }, Qt::QueuedConnection);
        return made;
    });
}

void QtMediaPlayer::midiRendererMade() {
    midi = makingMidi.get();
    if (opened != Opened::Midi) return;
    midi->load(std::move(waitingTune));
    waitingTune.clear();
    if (playWhenMade) playMidi();
}

void QtMediaPlayer::openSampled(const std::string& path) {
    checkSampledSound(path);
    const QString name = QString::fromStdString(path);
    if (!sampled) {
        sampledOutput = std::make_unique<QAudioOutput>();
        sampled = std::make_unique<QMediaPlayer>();
        sampled->setAudioOutput(sampledOutput.get());
        // Decoding runs after open has returned: what the headers could not show is only logged.
        QObject::connect(
            sampled.get(), &QMediaPlayer::errorOccurred, sampled.get(),
            [player = sampled.get()](QMediaPlayer::Error, const QString& text) {
                logLine(player->source().toLocalFile().toStdString() + ": " + text.toStdString());
            });
    }
    sampled->setSource(QUrl::fromLocalFile(name));
    opened = Opened::Sampled;
}

void QtMediaPlayer::play() {
    switch (opened) {
        case Opened::Midi:
            playMidi();
            break;
        case Opened::Sampled:
            sampled->play();
            break;
        case Opened::Nothing:
            break;
    }
}

void QtMediaPlayer::playMidi() {
    if (!midi) {
        playWhenMade = true;
        return;
    }
    if (midi->finished()) {
        stopMidiOutput();
        midi->rewind();
    }
    if (midi->finished() || !prepareMidiOutput()) return;
    switch (midiSink->state()) {
        case QAudio::SuspendedState:
            midiSink->resume();
            break;
        case QAudio::StoppedState:
            midiSink->start(midiStream.get());
            if (midiSink->error() != QAudio::NoError) {
                logOnce(sinkFailureLogged,
                        "the sound device would not play MIDI tunes; they will play in silence");
            }
            break;
        case QAudio::ActiveState:
        case QAudio::IdleState:
            break;
    }
}

bool QtMediaPlayer::prepareMidiOutput() {
    if (midiSink) return true;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        logOnce(noDeviceLogged, kNoDeviceText);
        return false;
    }
    QAudioFormat format;
    format.setSampleRate(MidiRenderer::kSampleRate);
    format.setChannelCount(MidiRenderer::kChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    midiStream = std::make_unique<MidiStream>(*midi);
    midiSink = std::make_unique<QAudioSink>(device, format);
    return true;
}

// A sink is stopped before anything lets it go: Qt's PulseAudio sink can otherwise run a last feed
// on a stream it has already closed, and abort.
void QtMediaPlayer::stopMidiOutput() {
    if (midiSink) midiSink->stop();
}

void QtMediaPlayer::pause() {
    switch (opened) {
        case Opened::Midi:
            playWhenMade = false;
            if (midiSink && midiSink->state() != QAudio::StoppedState) midiSink->suspend();
            break;
        case Opened::Sampled:
            sampled->pause();
            break;
        case Opened::Nothing:
            break;
    }
}

void QtMediaPlayer::stop() {
    switch (opened) {
        case Opened::Midi:
            playWhenMade = false;
            stopMidiOutput();
            if (midi) midi->rewind();
            break;
        case Opened::Sampled:
            sampled->stop();
            break;
        case Opened::Nothing:
            break;
    }
}

void QtMediaPlayer::close() {
    stopMidiOutput();
    if (midi) midi->unload();
    waitingTune.clear();
    playWhenMade = false;
    if (sampled) {
        sampled->stop();
        sampled->setSource(QUrl());
    }
    opened = Opened::Nothing;
}

}  // namespace mrv
