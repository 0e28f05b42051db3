#include "ui/media/qt_media_player.h"

#include "kit/log.h"
#include "records/failure.h"
#include "tests/ui/media/test_sounds.h"
#include "ui/media/deferred_media_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string_view>
#include <tuple>
#include <vector>

namespace mrv {
namespace {

using fixtures::SoundFolder;

// Gives the decoding threads a moment to run and post their news, so that a crash in them shows here.
void letItPlay() {
    QEventLoop loop;
    QTimer::singleShot(200, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Sound {
    const char* name;
    enum class Content { PianoTune, SineWave, SilentMp3 } content;
};

void PrintTo(const Sound& sound, std::ostream* out) {
    *out << sound.name;
}

std::vector<char> bytesOf(Sound::Content content) {
    switch (content) {
        case Sound::Content::PianoTune:
            return fixtures::pianoTune();
        case Sound::Content::SineWave:
            return fixtures::sineWave();
        case Sound::Content::SilentMp3:
            break;
    }
    return fixtures::silentMp3();
}

class QtMediaPlayerPlayTest : public ::testing::TestWithParam<Sound> {
  protected:
    SoundFolder folder;
};

// Where the tests run there is seldom a sound device; then this is the game going on in silence. The
// player is also told there is one, so that the synthesiser is made and fed all the same.
TEST_P(QtMediaPlayerPlayTest, OpensAndPlaysWithoutRaising) {
    const std::string path = folder.write(GetParam().name, bytesOf(GetParam().content));
    for (const bool device : {false, true}) {
        SCOPED_TRACE(device ? "a sound device" : "no sound device");
        QtMediaPlayer player(kSoundFontPath, [device] { return device; });

        player.open(path);
        player.play();
        letItPlay();
        player.pause();
        player.play();
        player.stop();
        player.play();
        letItPlay();
        player.close();
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, QtMediaPlayerPlayTest,
                         ::testing::Values(Sound{"tune.mid", Sound::Content::PianoTune},
                                           Sound{"canção.MIDI", Sound::Content::PianoTune},
                                           Sound{"tone.wav", Sound::Content::SineWave},
                                           Sound{"silence.mp3", Sound::Content::SilentMp3}));

// A kind of sound whose headers are not checked is found out by the decoder after open has returned:
// the game goes on, and the reason reaches the log.
TEST(QtMediaPlayerTest, ASoundThatDoesNotDecodeLaterIsLogged) {
    SoundFolder folder;
    const std::string path = folder.write("noise.ogg", std::string("noise"));
    std::mutex mutex;
    std::vector<std::string> log;
    const ScopedLogSink capture([&](std::string_view line) {
        const std::scoped_lock lock(mutex);
        log.emplace_back(line);
    });
    QtMediaPlayer player;

    player.open(path);
    player.play();
    const auto logged = [&] {
        const std::scoped_lock lock(mutex);
        return !log.empty();
    };
    for (QDeadlineTimer deadline(10000); !logged() && !deadline.hasExpired();) letItPlay();
    player.close();

    const std::scoped_lock lock(mutex);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().rfind(path + ": ", 0), 0u) << log.front();
}

// The sound font is read on a thread of its own: tunes opened, played and closed before it is in, or a
// player that goes while it is read, leave nothing running behind them.
TEST(QtMediaPlayerTest, TunesChangedBeforeTheSoundFontIsInAreHarmless) {
    SoundFolder folder;
    const std::string first = folder.write("first.mid", fixtures::pianoTune());
    const std::string second = folder.write("second.mid", fixtures::pianoTune());
    const auto device = [] { return true; };
    {
        QtMediaPlayer player(kSoundFontPath, device);
        player.open(first);
        player.play();
        // Starts reading the font, which the player's going then waits for.
        QCoreApplication::processEvents();
    }
    QtMediaPlayer player(kSoundFontPath, device);
    player.open(first);
    player.play();
    player.close();
    player.open(second);
    player.play();
    letItPlay();
    player.stop();
    player.play();
    letItPlay();
    player.close();
}

std::vector<char> firstBytes(std::vector<char> bytes, std::size_t count) {
    bytes.resize(count);
    return bytes;
}

std::vector<char> randomBytes() {
    std::mt19937 chance(7);
    std::vector<char> bytes(4096);
    for (char& byte : bytes) byte = static_cast<char>(chance());
    return bytes;
}

std::vector<char> garbageHeader() {
    std::vector<char> bytes = fixtures::sineWave();
    const std::vector<char> garbage = randomBytes();
    std::copy_n(garbage.begin(), 44, bytes.begin());
    return bytes;
}

struct Refused {
    const char* name;
    enum class Content { None, Folder, Bytes } content;
    std::vector<char> bytes;
    bool notPlayable;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

// The back end itself, and the player that stands for it before it is loaded: both refuse at open.
struct Player {
    const char* name;
    std::function<std::unique_ptr<MediaPlayer>()> make;
};

void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

const Player kPlayers[] = {
    {"back end", [] { return std::make_unique<QtMediaPlayer>(); }},
    {"deferred", [] { return std::make_unique<DeferredMediaPlayer>([] { return nullptr; }); }},
};

class MediaPlayerRefusalTest : public ::testing::TestWithParam<std::tuple<Player, Refused>> {
  protected:
    SoundFolder folder;
};

TEST_P(MediaPlayerRefusalTest, RaisesTheFailureAndLeavesNothingOpen) {
    const auto& [kind, refused] = GetParam();
    const std::string path = folder.path(refused.name);
    if (refused.content == Refused::Content::Bytes) folder.write(refused.name, refused.bytes);
    if (refused.content == Refused::Content::Folder) std::filesystem::create_directory(path);
    const std::unique_ptr<MediaPlayer> player = kind.make();
    player->open(folder.write("tone.wav", fixtures::sineWave()));

    try {
        player->open(path);
        FAIL() << "opened " << path;
    } catch (const Failure& failure) {
        std::string lower = path;
        std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string kind = lower.ends_with(".wav") ? "WAV" : lower.ends_with(".mp3") ? "MP3" : "MIDI";
        EXPECT_EQ(failure.what(),
                  refused.notPlayable ? notSoundFileText(path, kind) : "Cannot open file " + path);
    }
    player->play();
    player->stop();
    player->close();
}

const std::vector<char> kNoise = {'n', 'o', 'i', 's', 'e'};

const Refused kRefused[] = {
    Refused{"missing.mp3", Refused::Content::None, {}, false},
    Refused{"missing.wav", Refused::Content::None, {}, false},
    Refused{"missing.mid", Refused::Content::None, {}, false},
    Refused{"folder.mp3", Refused::Content::Folder, {}, false},
    // Told apart by the name alone, in any case.
    Refused{"noise.MID", Refused::Content::Bytes, kNoise, true},
    Refused{"noise.Midi", Refused::Content::Bytes, kNoise, true},
    // WAV and MP3 files are judged by their headers before they reach the decoder.
    Refused{"noise.wav", Refused::Content::Bytes, kNoise, true},
    Refused{"garbage_header.wav", Refused::Content::Bytes, garbageHeader(), true},
    Refused{"cut_in_format.wav", Refused::Content::Bytes, firstBytes(fixtures::sineWave(), 30), true},
    Refused{"cut_before_data.WAV", Refused::Content::Bytes, firstBytes(fixtures::sineWave(), 40), true},
    Refused{"random.mp3", Refused::Content::Bytes, randomBytes(), true},
    Refused{"empty.Mp3", Refused::Content::Bytes, {}, true},
    Refused{"wave_named.mp3", Refused::Content::Bytes, fixtures::sineWave(), true}};

INSTANTIATE_TEST_SUITE_P(Files, MediaPlayerRefusalTest,
                         ::testing::Combine(::testing::ValuesIn(kPlayers), ::testing::ValuesIn(kRefused)));

}  // namespace
}  // namespace mrv
