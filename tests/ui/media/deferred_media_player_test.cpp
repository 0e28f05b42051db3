/*
 * Drives DeferredMediaPlayer with a back end that writes each call into a journal, so that what
 * the game asked can be compared with what reached the back end. Loading happens in processEvents,
 * once allowLoading has been called and a sound has been opened; until then the journal stays
 * empty, and afterwards calls pass straight through. Further cases take a loader that yields
 * nothing, a sound file removed before loading and a player destroyed with a load queued. The last
 * test loads the real back end and plays a tune through it.
 */
#include "ui/media/deferred_media_player.h"

#include "kit/log.h"
#include "records/failure.h"
#include "tests/ui/media/test_sounds.h"
#include "ui/media/sound_files.h"
#include "ui/media/sound_module.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace mrv {
namespace {

using fixtures::SoundFolder;

// A back end that writes down what it is asked, in one journal shared with the test.
class RecordingPlayer : public MediaPlayer {
  public:
    // Keeps only a reference, so the journal must outlive the player.
    explicit RecordingPlayer(std::vector<std::string>& journal) : journal(journal) {}

    void setDevice(SoundDevice device) override {
        journal.push_back(device == SoundDevice::CdAudio ? "device cd" : "device automatic");
    }
    void open(const std::string& path) override {
        // Checked before it is written down, so a refused file throws and leaves no entry in the
        // journal.
        checkSound(path);
        journal.push_back("open " + std::filesystem::path(path).filename().string());
    }
    void play() override { journal.push_back("play"); }
    void pause() override { journal.push_back("pause"); }
    void stop() override { journal.push_back("stop"); }
    void close() override { journal.push_back("close"); }

  private:
    std::vector<std::string>& journal;
};

class DeferredMediaPlayerTest : public ::testing::Test {
  protected:
    // The loader captures the fixture, counts its calls in loads and gives a new back end that
    // writes into the fixture's journal.
    DeferredMediaPlayer::Loader recording() {
        return [this]() -> std::unique_ptr<MediaPlayer> {
            ++loads;
            return std::make_unique<RecordingPlayer>(journal);
        };
    }

    // Declared before tune and tone, which are written into it while the members are initialised.
    SoundFolder folder;
    std::string tune = folder.write("tune.mid", fixtures::pianoTune());
    std::string tone = folder.write("tone.wav", fixtures::sineWave());
    int loads = 0;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

// What the game asks before the back end comes is handed on in the order that leaves the back end
// where the game left the player.
TEST_F(DeferredMediaPlayerTest, HandsOnWhatWasAskedOnceTheBackEndLoads) {
    struct Case {
        Journal asked;
        Journal handedOn;
    };
    // The steps collapse into a state: the device, then the last sound opened, then play only if
    // it would still be sounding. So open, play, pause hands on an open with no play, and opening
    // the tone after playing the tune hands on the tone alone. A tune closed again still lets the
    // back end load, but leaves it nothing beyond the device.
    const Case cases[] = {
        {{"open tune", "play"}, {"device automatic", "open tune.mid", "play"}},
        {{"open tune"}, {"device automatic", "open tune.mid"}},
        {{"open tune", "play", "pause"}, {"device automatic", "open tune.mid"}},
        {{"open tune", "play", "stop"}, {"device automatic", "open tune.mid"}},
        {{"open tune", "play", "open tone"}, {"device automatic", "open tone.wav"}},
        {{"cd", "open tune", "play"}, {"device cd", "open tune.mid", "play"}},
        {{"open tune", "play", "close"}, {"device automatic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.asked));
        journal.clear();
        DeferredMediaPlayer player(recording());
        player.allowLoading();
        for (const std::string& step : c.asked) {
            if (step == "open tune") player.open(tune);
            if (step == "open tone") player.open(tone);
            if (step == "cd") player.setDevice(SoundDevice::CdAudio);
            if (step == "play") player.play();
            if (step == "pause") player.pause();
            if (step == "stop") player.stop();
            if (step == "close") player.close();
        }
        EXPECT_TRUE(journal.empty()) << "loaded inside the handler";
        QCoreApplication::processEvents();
        EXPECT_EQ(journal, c.handedOn);
    }
}

TEST_F(DeferredMediaPlayerTest, LoadsOnlyOnceAllowedAndASoundIsOpenedThenPassesEverythingOn) {
    DeferredMediaPlayer player(recording());
    player.open(tune);
    player.play();
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 0) << "loaded before it was allowed";

    // The sound was opened earlier, so allowing the load is enough to bring it about, with no
    // further call from the game.
    player.allowLoading();
    QCoreApplication::processEvents();
    ASSERT_EQ(loads, 1);
    // The load has already written the device, the tune and its play; only the calls made after it
    // are compared below.
    journal.clear();

    player.pause();
    player.open(tone);
    player.play();
    player.stop();
    player.close();
    EXPECT_EQ(journal, (Journal{"pause", "open tone.wav", "play", "stop", "close"}));
    EXPECT_THROW(player.open(folder.path("missing.mid")), Failure) << "the back end's refusal is the game's";
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 1);
}

TEST_F(DeferredMediaPlayerTest, NothingLoadsForAProgramThatNeverOpensASound) {
    DeferredMediaPlayer player(recording());
    player.allowLoading();
    player.play();
    player.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 0);
}

TEST_F(DeferredMediaPlayerTest, WithoutABackEndTheGameGoesOnInSilence) {
    int tries = 0;
    // A loader that returns null is asked once: the second open, after the failed try, must not
    // ask again. Files are still checked without a back end, so opening a missing one throws at
    // the end.
    DeferredMediaPlayer player([&tries]() -> std::unique_ptr<MediaPlayer> {
        ++tries;
        return nullptr;
    });
    player.allowLoading();
    player.open(tune);
    player.play();
    QCoreApplication::processEvents();
    player.open(tone);
    player.play();
    player.close();
    QCoreApplication::processEvents();
    EXPECT_EQ(tries, 1);
    EXPECT_THROW(player.open(folder.path("missing.wav")), Failure);
}

TEST_F(DeferredMediaPlayerTest, ASoundGoneBeforeTheBackEndCameIsLoggedNotRaised) {
    std::vector<std::string> log;
    const ScopedLogSink capture([&log](std::string_view line) { log.emplace_back(line); });
    DeferredMediaPlayer player(recording());
    player.allowLoading();
    player.open(tune);
    player.play();
    // The tune has to pass the check in open and vanish only afterwards. The load then finds it
    // gone inside processEvents, where no caller of open is left to catch a Failure.
    std::filesystem::remove(tune);

    QCoreApplication::processEvents();

    // The back end got its device, then its open threw before writing anything, and no play
    // followed.
    EXPECT_EQ(journal, Journal{"device automatic"});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.front(), "Cannot open file " + tune);
}

TEST_F(DeferredMediaPlayerTest, APlayerGoneWithALoadQueuedLoadsNothing) {
    {
        // Leaving the block destroys the player while its load still waits in the event loop; a
        // load that ran all the same would show in loads.
        DeferredMediaPlayer player(recording());
        player.allowLoading();
        player.open(tune);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(loads, 0);
}

// The library beside the test programs, as the game's programs find it beside themselves.
TEST(SoundModuleTest, LoadsTheBackEndThatPlaysTheGamesSounds) {
    SoundFolder folder;
    const std::unique_ptr<MediaPlayer> player = loadSoundBackEnd();
    ASSERT_NE(player, nullptr);
    player->open(folder.write("tune.mid", fixtures::pianoTune()));
    player->play();
    QCoreApplication::processEvents();
    // The real back end throws from open for a missing file, as RecordingPlayer does through
    // checkSound.
    EXPECT_THROW(player->open(folder.path("missing.mid")), Failure);
    player->close();
}

}  // namespace
}  // namespace mrv
