/*
 * Renders a short tune through MidiRenderer with the system's sound font and checks its loudness,
 * its end, rewinding and the refusal of files that are not tunes. The cases load a tune, pull
 * frames until they have enough or the tune ends, and compare the peak of a channel with a
 * threshold instead of exact samples. The last case reads the renderer through MidiStream as
 * bytes, in pieces that do not fit its frames.
 */
#include "ui/media/midi_renderer.h"

#include "records/failure.h"
#include "tests/ui/media/test_sounds.h"
#include "ui/media/midi_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

namespace mrv {
namespace {

using fixtures::kSoundPeak;
using fixtures::peak;
using fixtures::pianoTune;
using fixtures::SoundFolder;

// Counted in frames; a frame is one sample for each channel.
constexpr std::size_t kSecond = MidiRenderer::kSampleRate;

// The buffer is sized in samples, but render returns frames, so the result is cut to the frames
// really made. A tune that has ended gives an empty vector.
std::vector<std::int16_t> renderFrames(MidiRenderer& renderer, std::size_t frames) {
    std::vector<std::int16_t> samples(frames * MidiRenderer::kChannels);
    samples.resize(renderer.render(samples) * MidiRenderer::kChannels);
    return samples;
}

// Stops after a minute, well past the end of any tune here, so that a tune that never ends fails.
std::size_t renderToEnd(MidiRenderer& renderer) {
    std::size_t total = 0;
    std::vector<std::int16_t> samples(kSecond * MidiRenderer::kChannels);
    for (int seconds = 0; seconds < 60; ++seconds) {
        const std::size_t frames = renderer.render(samples);
        total += frames;
        // A short block means that the tune ended within it. A tune that ends exactly on a full
        // second takes one more call, which gives 0 frames.
        if (frames < kSecond) break;
    }
    return total;
}

class MidiRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing font is reported
        // as such and not as silent tunes.
        ASSERT_TRUE(std::filesystem::exists(kSoundFontPath)) << "install timgm6mb-soundfont";
    }

    SoundFolder folder;
    std::string tune = folder.write("tune.mid", pianoTune());
};

TEST_F(MidiRendererTest, RendersATuneToSoundOnBothChannels) {
    MidiRenderer renderer;
    ASSERT_TRUE(renderer.hasSoundFont());
    renderer.load(tune);

    const auto second = renderFrames(renderer, kSecond);

    ASSERT_EQ(second.size(), kSecond * MidiRenderer::kChannels);
    EXPECT_GT(peak(second, 0), kSoundPeak);
    EXPECT_GT(peak(second, 1), kSoundPeak);
}

TEST_F(MidiRendererTest, EndsAfterTheTuneAndRewindsToPlayItAgain) {
    MidiRenderer renderer;
    renderer.load(tune);

    const std::size_t total = renderToEnd(renderer);

    EXPECT_TRUE(renderer.finished());
    // Only a lower bound: frames rendered after the tune's last event are allowed.
    EXPECT_GE(total, static_cast<std::size_t>(fixtures::kPianoTuneSeconds * kSecond));
    EXPECT_TRUE(renderFrames(renderer, kSecond).empty());

    renderer.rewind();
    EXPECT_FALSE(renderer.finished());
    EXPECT_GT(peak(renderFrames(renderer, kSecond / 2), 0), kSoundPeak);
}

TEST_F(MidiRendererTest, ASoundFontThatDoesNotLoadLeavesTunesCheckedButSilent) {
    MidiRenderer renderer(folder.path("missing.sf2"));
    EXPECT_FALSE(renderer.hasSoundFont());

    // The file is still read and judged without a font, but a good tune counts as finished at
    // once.
    renderer.load(tune);
    EXPECT_TRUE(renderer.finished());
    EXPECT_TRUE(renderFrames(renderer, kSecond).empty());

    const std::string text = folder.write("text.mid", std::string("not a tune"));
    EXPECT_THROW(renderer.load(text), Failure);
}

// What to put under the name before loading it, and which of the two messages its refusal must
// carry.
struct RefusedFile {
    const char* name;
    enum class Content { None, Text, Empty, Folder } content;
    enum class Says { CannotOpen, NotMidi } says;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const RefusedFile& file, std::ostream* out) {
    *out << file.name;
}

// Takes the tune and the font check from MidiRendererTest and adds only the parameter.
// TestWithParam would bring in a second Test base.
class MidiRendererRefusalTest : public MidiRendererTest, public ::testing::WithParamInterface<RefusedFile> {};

TEST_P(MidiRendererRefusalTest, RefusesWithTheFilesNameAndDropsTheOldTune) {
    const RefusedFile& file = GetParam();
    const std::string path = folder.path(file.name);
    switch (file.content) {
        case RefusedFile::Content::None:
            break;
        case RefusedFile::Content::Text:
            // The text begins with three of the four letters of MThd, the mark of a MIDI file, so
            // a check that stopped short of the fourth would let it through.
            folder.write(file.name, std::string("MTh but not quite a tune"));
            break;
        case RefusedFile::Content::Empty:
            folder.write(file.name, std::string());
            break;
        case RefusedFile::Content::Folder:
            std::filesystem::create_directory(path);
            break;
    }
    MidiRenderer renderer;
    // A good tune goes in first, so that the checks after the refusal can tell that it was
    // dropped.
    renderer.load(tune);

    try {
        renderer.load(path);
        FAIL() << "loaded " << path;
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), file.says == RefusedFile::Says::CannotOpen ? "Cannot open file " + path
                                                                             : notMidiFileText(path));
    }
    EXPECT_TRUE(renderer.finished());
    EXPECT_TRUE(renderFrames(renderer, kSecond).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MidiRendererRefusalTest,
    ::testing::Values(RefusedFile{"missing.mid", RefusedFile::Content::None, RefusedFile::Says::CannotOpen},
                      RefusedFile{"folder.mid", RefusedFile::Content::Folder, RefusedFile::Says::CannotOpen},
                      RefusedFile{"text.mid", RefusedFile::Content::Text, RefusedFile::Says::NotMidi},
                      RefusedFile{"empty.mid", RefusedFile::Content::Empty, RefusedFile::Says::NotMidi}));

using MidiStreamTest = MidiRendererTest;

TEST_F(MidiStreamTest, HandsOutWholeFramesOfTheTuneUntilItEnds) {
    MidiRenderer renderer;
    renderer.load(tune);
    MidiStream stream(renderer);

    // An odd read size that is not a whole number of frames, so a split frame would show.
    constexpr qint64 kReadBytes = 4099;
    std::vector<std::int16_t> heard;
    std::vector<char> chunk(kReadBytes);
    while (!stream.atEnd()) {
        EXPECT_GT(stream.bytesAvailable(), 0);
        const qint64 got = stream.read(chunk.data(), kReadBytes);
        // Reading nothing before the end would keep this loop running for ever, so it ends the
        // test.
        ASSERT_GT(got, 0);
        // A frame is two samples of 2 bytes. 4099 is 4 * 1024 + 3, so a read may give 4096 bytes
        // at most and must leave the split frame for the next one.
        ASSERT_EQ(got % 4, 0);
        const std::size_t before = heard.size();
        heard.resize(before + static_cast<std::size_t>(got) / sizeof(std::int16_t));
        // Copied as bytes, since the char buffer may not be read through a pointer to 16-bit
        // samples.
        std::memcpy(heard.data() + before, chunk.data(), static_cast<std::size_t>(got));
    }

    EXPECT_EQ(stream.bytesAvailable(), 0);
    EXPECT_EQ(stream.read(chunk.data(), kReadBytes), 0);
    EXPECT_GT(peak(heard, 0), kSoundPeak);
    EXPECT_GT(peak(heard, 1), kSoundPeak);
}

}  // namespace
}  // namespace mrv
