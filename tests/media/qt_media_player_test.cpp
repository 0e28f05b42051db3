#include "ui/media/qt_media_player.h"

#include "records/failure.h"
#include "tests/media/test_sounds.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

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
    enum class Content { PianoTune, SineWave, Noise } content;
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
        case Sound::Content::Noise:
            break;
    }
    return {'n', 'o', 'i', 's', 'e'};
}

class QtMediaPlayerPlayTest : public ::testing::TestWithParam<Sound> {
  protected:
    SoundFolder folder;
};

// Where the tests run there is seldom a sound device; then this is the game going on in silence.
TEST_P(QtMediaPlayerPlayTest, OpensAndPlaysWithoutRaising) {
    const std::string path = folder.write(GetParam().name, bytesOf(GetParam().content));
    QtMediaPlayer player;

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

INSTANTIATE_TEST_SUITE_P(Sounds, QtMediaPlayerPlayTest,
                         ::testing::Values(Sound{"tune.mid", Sound::Content::PianoTune},
                                           Sound{"canção.MIDI", Sound::Content::PianoTune},
                                           Sound{"tone.wav", Sound::Content::SineWave},
                                           // A sound that does not decode is found out after open has
                                           // returned; it is logged, and the game goes on.
                                           Sound{"noise.wav", Sound::Content::Noise}));

struct Refused {
    const char* name;
    enum class Content { None, Noise, Folder } content;
    bool notMidi;
};

void PrintTo(const Refused& refused, std::ostream* out) {
    *out << refused.name;
}

class QtMediaPlayerRefusalTest : public ::testing::TestWithParam<Refused> {
  protected:
    SoundFolder folder;
};

TEST_P(QtMediaPlayerRefusalTest, RaisesTheFailureAndLeavesNothingOpen) {
    const Refused& refused = GetParam();
    const std::string path = folder.path(refused.name);
    if (refused.content == Refused::Content::Noise) folder.write(refused.name, std::string("noise"));
    if (refused.content == Refused::Content::Folder) std::filesystem::create_directory(path);
    QtMediaPlayer player;
    player.open(folder.write("tone.wav", fixtures::sineWave()));

    try {
        player.open(path);
        FAIL() << "opened " << path;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), refused.notMidi ? notMidiFileText(path) : "Cannot open file " + path);
    }
    player.play();
    player.stop();
    player.close();
}

INSTANTIATE_TEST_SUITE_P(Files, QtMediaPlayerRefusalTest,
                         ::testing::Values(Refused{"missing.mp3", Refused::Content::None, false},
                                           Refused{"missing.wav", Refused::Content::None, false},
                                           Refused{"missing.mid", Refused::Content::None, false},
                                           Refused{"folder.mp3", Refused::Content::Folder, false},
                                           // Told apart by the name alone, in any case.
                                           Refused{"noise.MID", Refused::Content::Noise, true},
                                           Refused{"noise.Midi", Refused::Content::Noise, true}));

}  // namespace
}  // namespace mrv
