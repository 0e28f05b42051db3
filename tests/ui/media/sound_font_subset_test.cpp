/*
 * Checks that a sound font cut down to the programs a tune needs plays the same samples as the
 * whole font, and that a font with damaged structure is not cut. Tunes are built as bytes in
 * memory, rendered through a bare FluidSynth synthesiser or through MidiRenderer, and compared
 * sample by sample. The system's font serves the cases about real presets, while a small sine font
 * is damaged byte by byte or tells presets apart by pitch. Where a synthesiser loads a cut font,
 * addSoundFontCutter is called on it before loadSoundFont.
 */
#include "ui/media/sound_font_subset.h"

#include "tests/ui/media/test_fonts.h"
#include "tests/ui/media/test_sounds.h"
#include "ui/media/midi_renderer.h"
#include "ui/media/sound_font_loader.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace mrv {
namespace {

using fixtures::kSoundPeak;
using fixtures::peak;
using fixtures::pianoTune;
using fixtures::SoundFolder;

constexpr std::size_t kSecond = MidiRenderer::kSampleRate;

// Three seconds of a band: a violin, a flute asked for in a bank the font lacks, a bass and drums, the kit
// changed halfway.
std::vector<char> bandTune() {
    // Each event starts with its delay in ticks. At 96 ticks to a quarter note and the default
    // tempo of two quarters a second, 0x60 ticks are half a second. The low four bits of the
    // status byte are the channel counted from 0, so 0xB1 is channel 2 and 0x99 is the drum
    // channel, 10.
    const std::vector<unsigned char> track = {
        0x00, 0xB1, 0x00, 0x08,  // bank 8 on channel 2
        0x00, 0xC0, 0x28,        // violin
        0x00, 0xC1, 0x49,        // flute
        0x00, 0xC2, 0x21,        // bass
        0x00, 0x90, 0x3C, 0x64,  // C4
        0x00, 0x91, 0x54, 0x64,  // C6
        0x00, 0x92, 0x24, 0x64,  // C2
        0x00, 0x99, 0x24, 0x64,  // kick
        0x00, 0x99, 0x2A, 0x64,  // hi-hat
        0x60, 0x99, 0x26, 0x64,  // snare
        0x00, 0xC9, 0x10,        // another kit
        0x60, 0x99, 0x24, 0x64,  // its kick
        0x00, 0x80, 0x3C, 0x40,  // C4 off
        0x00, 0x90, 0x43, 0x64,  // G4
        0x60, 0x81, 0x54, 0x40,  // C6 off
        0x00, 0x82, 0x24, 0x40,  // C2 off
        0x60, 0x80, 0x43, 0x40,  // G4 off
        0x00, 0xFF, 0x2F, 0x00,  // end of track
    };
    // The header says format 0, one track and 96 ticks to a quarter note. The track's length takes
    // four bytes, high byte first: three zeros here and the last one pushed below, so the track
    // must stay under 256 bytes. This one has 68.
    std::vector<char> bytes = {'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
                               1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0};
    bytes.push_back(static_cast<char>(track.size()));
    bytes.insert(bytes.end(), track.begin(), track.end());
    return bytes;
}

// With everything asked for, no preset is dropped as unwanted, and a cut that is refused must be
// refused for the font's own sake.
TuneInstruments everything() {
    TuneInstruments all;
    all.programs.set();
    all.drums = true;
    return all;
}

// A synthesiser set as the renderer sets its own.
class Synthesiser {
  public:
    Synthesiser() {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", MidiRenderer::kSampleRate);
        // The player then advances with the samples rendered and not with the clock, so events
        // fall on the same samples however fast the test runs. Without this two renderings could
        // not be compared exactly.
        fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Samples are then read when a channel selects a preset, not when the font is loaded, so a
        // render reads from the font too.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.polyphony", 128);
        // The synthesiser takes its sample rate and the like from the settings as it is made, so
        // they have to be set before this.
        synth.reset(new_fluid_synth(settings.get()));
    }

    fluid_synth_t* get() const { return synth.get(); }
    fluid_settings_t* configuration() const { return settings.get(); }

    std::vector<std::int16_t> render(const std::vector<char>& tune, std::size_t frames) const {
        // Puts the channels back on their default presets and clears what an earlier render left.
        // A font loaded with 0 as the last argument of fluid_synth_sfload has not been assigned to
        // the channels before this.
        fluid_synth_system_reset(synth.get());
        // Lives for this call only, so it is deleted before the synthesiser it plays on.
        const std::unique_ptr<fluid_player_t, decltype(&delete_fluid_player)> player(
            new_fluid_player(synth.get()), &delete_fluid_player);
        fluid_player_add_mem(player.get(), tune.data(), tune.size());
        fluid_player_play(player.get());
        std::vector<std::int16_t> samples(frames * MidiRenderer::kChannels);
        constexpr std::size_t kBlockFrames = 1024;
        // The last block may be short: 2500 frames go out as 1024, 1024 and 452.
        for (std::size_t done = 0; done < frames; done += kBlockFrames) {
            const int block = static_cast<int>(std::min(kBlockFrames, frames - done));
            std::int16_t* out = samples.data() + done * MidiRenderer::kChannels;
            // Both channels write into the same buffer, each with its own offset and a step of 2:
            // left fills places 0, 2, 4 and right 1, 3, 5, which interleaves them.
            fluid_synth_write_s16(synth.get(), block, out, 0, 2, out, 1, 2);
        }
        return samples;
    }

  private:
    // Declared before synth and so destroyed after it, as a synthesiser needs its settings until
    // it is deleted.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{new_fluid_settings(),
                                                                                 &delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, &delete_fluid_synth};
};

std::set<std::pair<int, int>> presetsOf(fluid_synth_t* synth, int id) {
    std::set<std::pair<int, int>> presets;
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth, id);
    // The font itself holds the place of the iteration, so each walk has to start it anew.
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
        presets.emplace(fluid_preset_get_banknum(preset), fluid_preset_get_num(preset));
    }
    return presets;
}

// Where two renderings first differ, or -1.
long firstDifference(const std::vector<std::int16_t>& one, const std::vector<std::int16_t>& other) {
    // Renderings of unequal length part at the end of the shorter one, and the samples before that
    // are not compared. It also guards std::mismatch, which is given no end for the second range
    // and would read past it.
    if (one.size() != other.size()) return static_cast<long>(std::min(one.size(), other.size()));
    const auto parted = std::mismatch(one.begin(), one.end(), other.begin());
    return parted.first == one.end() ? -1 : parted.first - one.begin();
}

// At most a second; empty when the renderer has nothing to play, which the damaged fonts rely on.
std::vector<std::int16_t> renderSecond(MidiRenderer& renderer) {
    std::vector<std::int16_t> samples(kSecond * MidiRenderer::kChannels);
    samples.resize(renderer.render(samples) * MidiRenderer::kChannels);
    return samples;
}

class SoundFontSubsetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kSoundFontPath)) << "install timgm6mb-soundfont";
    }
};

TEST_F(SoundFontSubsetTest, KeepsTheProgramsAskedForInEveryBankAndTheDrumBankOnlyForDrums) {
    Synthesiser whole;
    const std::set<std::pair<int, int>> all =
        presetsOf(whole.get(), fluid_synth_sfload(whole.get(), kSoundFontPath, 0));
    // A bank has at most 128 programs, so more presets mean a second bank, without which the rule
    // for banks below would not be put to the test.
    ASSERT_GT(all.size(), 128u);

    // Programs 16 and 40 are drum kits of the font besides instruments.
    TuneInstruments band;
    band.programs.set(16).set(40).set(73);
    TuneInstruments drums = band;
    drums.drums = true;
    for (const TuneInstruments& wanted : {TuneInstruments{}, band, drums}) {
        Synthesiser synth;
        ASSERT_TRUE(addSoundFontCutter(synth.get(), synth.configuration()));

        const LoadedSoundFont font = loadSoundFont(synth.get(), kSoundFontPath, wanted);

        ASSERT_TRUE(font.cut);
        std::set<std::pair<int, int>> expected;
        // Works out the expected presets from the whole font. Bank 128 is where FluidSynth keeps
        // drum kits, so its presets need the drums flag as well as their program. With program 40
        // asked for, (0, 40) stays either way, but (128, 40) stays only with drums.
        std::copy_if(all.begin(), all.end(), std::inserter(expected, expected.end()), [&](auto preset) {
            return wanted.programs[static_cast<std::size_t>(preset.second)] &&
                   (preset.first != 128 || wanted.drums);
        });
        EXPECT_EQ(presetsOf(synth.get(), font.id), expected);
    }
}

TEST_F(SoundFontSubsetTest, RendersTunesToTheSameSamplesAsTheWholeFont) {
    for (const std::vector<char>& tune : {pianoTune(), bandTune()}) {
        std::vector<std::int16_t> throughCut;
        // Synthesisers share the samples they read by the font's name: the whole font reads its own once
        // the cut one is gone.
        {
            Synthesiser synth;
            ASSERT_TRUE(addSoundFontCutter(synth.get(), synth.configuration()));
            // Asserting the cut matters: a font that was loaded whole would compare equal to
            // itself below and prove nothing.
            ASSERT_TRUE(loadSoundFont(synth.get(), kSoundFontPath, instrumentsOf(tune)).cut);
            throughCut = synth.render(tune, 3 * kSecond);
        }
        Synthesiser synth;
        ASSERT_NE(fluid_synth_sfload(synth.get(), kSoundFontPath, 0), FLUID_FAILED);

        const std::vector<std::int16_t> throughWhole = synth.render(tune, 3 * kSecond);

        EXPECT_GT(peak(throughWhole, 0), kSoundPeak);
        EXPECT_EQ(firstDifference(throughCut, throughWhole), -1);
    }
}

TEST_F(SoundFontSubsetTest, ReadsTheCutFileInPiecesAsWholeAndNothingPastItsEnd) {
    TuneInstruments wanted;
    wanted.drums = true;
    const std::optional<SoundFontSubset> subset = SoundFontSubset::cut(kSoundFontPath, wanted);
    ASSERT_TRUE(subset);
    // The subset does not stand alone: read is given the original font's file and joins its bytes
    // with the copied ones.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> font(std::fopen(kSoundFontPath, "rb"),
                                                                  &std::fclose);
    ASSERT_LT(subset->size(), std::filesystem::file_size(kSoundFontPath));

    std::vector<char> whole(subset->size());
    ASSERT_TRUE(subset->read(font.get(), 0, whole));
    // Pieces that straddle where the file's own bytes meet the copied ones, whatever the layout.
    constexpr std::size_t kPiece = 4099;
    std::vector<char> pieces(whole.size());
    for (std::size_t at = 0; at < pieces.size(); at += kPiece) {
        const std::size_t count = std::min(kPiece, pieces.size() - at);
        ASSERT_TRUE(subset->read(font.get(), at, std::span(pieces).subspan(at, count))) << at;
    }

    EXPECT_TRUE(pieces == whole);
    EXPECT_EQ(std::string_view(whole.data(), 4), "RIFF");
    char past[2];
    // One byte is left at this place, so a read of two is refused and not shortened. Of the two
    // empty reads, the one that starts past the end is refused and the one that starts exactly at
    // the end is allowed.
    EXPECT_FALSE(subset->read(font.get(), subset->size() - 1, past));
    EXPECT_FALSE(subset->read(font.get(), subset->size() + 1, std::span(past, 0)));
    EXPECT_TRUE(subset->read(font.get(), subset->size(), std::span(past, 0)));
}

// A font that cannot be cut as this reads fonts, made from the sine font.
struct DamagedFont {
    const char* name;
    // A function, so that the table holds no built fonts and each test makes its own bytes.
    std::function<std::vector<char>()> bytes;
};

void PrintTo(const DamagedFont& font, std::ostream* out) {
    *out << font.name;
}

// Finds the first occurrence, and gives bytes.size() when there is none. Callers ask for ids that
// the sine font has and use the result as an index unchecked.
std::size_t offsetOf(const std::vector<char>& bytes, std::string_view id) {
    return static_cast<std::size_t>(std::search(bytes.begin(), bytes.end(), id.begin(), id.end()) -
                                    bytes.begin());
}

// Edits one list of a new sine font and then builds the file from it. Cases that shorten the file
// or spoil a size field change the finished bytes instead.
std::vector<char> withList(const std::function<void(std::vector<char>&)>& edit, const std::string& id) {
    fixtures::SoundFontFile font = fixtures::sineFont();
    edit(font.list(id));
    return font.bytes();
}

// The offsets follow the SoundFont 2 records. A phdr record has 38 bytes with its first zone at
// byte 24, and an inst record keeps its first zone at byte 20. A pbag or ibag record has 4 bytes,
// the first generator at 0 and the first modulator at 2; a pgen or igen record has 4, with its
// amount at 2. So 3 * 38 + 24 is the first zone of the fourth phdr record.
const DamagedFont kDamagedFonts[] = {
    {"empty", [] { return std::vector<char>(); }},
    {"text", [] { return std::vector<char>(100, 'x'); }},
    {"truncated",
     [] {
         std::vector<char> bytes = fixtures::sineFont().bytes();
         bytes.resize(bytes.size() - 100);
         return bytes;
     }},
    {"truncated with its size mended",
     [] {
         std::vector<char> bytes = fixtures::sineFont().bytes();
         bytes.resize(bytes.size() - 100);
         // The RIFF size at byte 4 counts all that follows the first 8 bytes. With it mended, only
         // the sizes further in still tell that 100 bytes are gone.
         fixtures::putDoubleWord(bytes, 4, static_cast<unsigned>(bytes.size() - 8));
         return bytes;
     }},
    {"lists out of order",
     [] {
         std::vector<char> bytes = fixtures::sineFont().bytes();
         // Turns INFO into INFX, so the first list is no longer the one that belongs there.
         bytes[offsetOf(bytes, "INFO") + 3] = 'X';
         return bytes;
     }},
    {"list missing",
     [] {
         fixtures::SoundFontFile font = fixtures::sineFont();
         std::erase_if(font.presetData, [](const auto& list) { return list.first == "imod"; });
         return font.bytes();
     }},
    {"list of broken records",
     [] { return withList([](std::vector<char>& list) { list.resize(list.size() + 2); }, "pgen"); }},
    {"list past the end",
     [] {
         std::vector<char> bytes = fixtures::sineFont().bytes();
         // A chunk's size follows its four-letter id, hence the 4. This size is so near 2^32 that
         // adding 16 to it in 32 bits gives 0, so a bounds check that wrapped would let it pass.
         fixtures::putDoubleWord(bytes, offsetOf(bytes, "shdr") + 4, 0xFFFFFFF0);
         return bytes;
     }},
    {"no presets", [] { return withList([](std::vector<char>& list) { list.clear(); }, "phdr"); }},
    {"no terminal modulator", [] { return withList([](std::vector<char>& list) { list.clear(); }, "pmod"); }},
    {"zones past the last",
     [] {
         return withList([](std::vector<char>& list) { fixtures::putWord(list, 3 * 38 + 24, 9); }, "phdr");
     }},
    {"zones numbered backwards",
     [] {
         return withList(
             [](std::vector<char>& list) {
                 // Record 1 now starts at zone 3 and record 2 at zone 2, so the zones of record 1
                 // would end before they begin.
                 fixtures::putWord(list, 38 + 24, 3);
                 fixtures::putWord(list, 2 * 38 + 24, 2);
             },
             "phdr");
     }},
    {"first zone not the first",
     [] { return withList([](std::vector<char>& list) { fixtures::putWord(list, 20, 1); }, "inst"); }},
    {"generators past the last",
     [] { return withList([](std::vector<char>& list) { fixtures::putWord(list, 3 * 4, 7); }, "pbag"); }},
    {"modulators past the last",
     [] { return withList([](std::vector<char>& list) { fixtures::putWord(list, 2 * 4 + 2, 1); }, "ibag"); }},
    {"instrument past the last",
     [] { return withList([](std::vector<char>& list) { fixtures::putWord(list, 2, 2); }, "pgen"); }},
    {"sample past the last",
     [] { return withList([](std::vector<char>& list) { fixtures::putWord(list, 4 + 2, 2); }, "igen"); }},
};

class DamagedFontTest : public ::testing::TestWithParam<DamagedFont> {
  protected:
    SoundFolder folder;
    std::string path = folder.write("font.sf2", GetParam().bytes());
};

TEST_P(DamagedFontTest, IsNotCut) {
    EXPECT_FALSE(SoundFontSubset::cut(path, everything()));
}

TEST_P(DamagedFontTest, PlaysInTheRendererAsTheWholeFontDoes) {
    Synthesiser whole;
    // FluidSynth decides what to expect, as some damage may stop the cut but not the loading of
    // the whole font. The renderer must then sound exactly like the whole font; where FluidSynth
    // refuses too, it must have no font and render nothing.
    const bool loadsWhole = fluid_synth_sfload(whole.get(), path.c_str(), 0) != FLUID_FAILED;

    MidiRenderer renderer(path);
    renderer.load(pianoTune());
    const std::vector<std::int16_t> heard = renderSecond(renderer);

    EXPECT_EQ(renderer.hasSoundFont(), loadsWhole);
    if (loadsWhole) {
        EXPECT_GT(peak(heard, 0), kSoundPeak);
        EXPECT_EQ(firstDifference(heard, whole.render(pianoTune(), kSecond)), -1);
    } else {
        EXPECT_TRUE(heard.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, DamagedFontTest, ::testing::ValuesIn(kDamagedFonts));

TEST(SineFontTest, IsCutToTheProgramsAskedForAndPlays) {
    SoundFolder folder;
    const std::string path = folder.write("font.sf2", fixtures::sineFont().bytes());
    Synthesiser synth;
    ASSERT_TRUE(addSoundFontCutter(synth.get(), synth.configuration()));

    // Nothing is set on the TuneInstruments, yet program 0 of bank 0 is kept, while the font's
    // program 1 and its drum kit are dropped.
    const LoadedSoundFont font = loadSoundFont(synth.get(), path, TuneInstruments{});

    ASSERT_TRUE(font.cut);
    EXPECT_EQ(presetsOf(synth.get(), font.id), (std::set<std::pair<int, int>>{{0, 0}}));
    EXPECT_GT(peak(synth.render(pianoTune(), kSecond), 0), kSoundPeak);
}

// Whatever its headers say, a font is read within its bounds, and a font that is cut is cut into one
// that can be cut again.
TEST(SineFontTest, SurvivesAnyByteOfItsPresetDataChanged) {
    SoundFolder folder;
    const std::vector<char> intact = fixtures::sineFont().bytes();
    // The LIST id and its size take the 8 bytes before the type pdta, so starting there damages
    // the list's own header too.
    const std::size_t presetData = offsetOf(intact, "pdta") - 8;
    for (std::size_t at = presetData; at < intact.size(); ++at) {
        for (const unsigned char value : {0x00, 0x01, 0xFF}) {
            std::vector<char> bytes = intact;
            bytes[at] = static_cast<char>(value);
            const std::string path = folder.write("font.sf2", bytes);

            const std::optional<SoundFontSubset> subset = SoundFontSubset::cut(path, everything());

            // Either outcome is allowed: a change may break the font, or leave it good, as when
            // the byte had this value already. Only a subset that is given has to keep the
            // promises below.
            if (!subset) continue;
            // Every pass writes over the same font.sf2, so the file is opened after that write and
            // closed before the next pass.
            const std::unique_ptr<std::FILE, decltype(&std::fclose)> font(std::fopen(path.c_str(), "rb"),
                                                                          &std::fclose);
            std::vector<char> cut(subset->size());
            ASSERT_TRUE(subset->read(font.get(), 0, cut)) << at << " " << int{value};
            EXPECT_TRUE(SoundFontSubset::cut(folder.write("cut.sf2", cut), everything()))
                << at << " " << int{value};
        }
    }
}

using MidiRendererFontTest = SoundFontSubsetTest;

TEST_F(MidiRendererFontTest, PlaysASecondTuneThatNeedsOtherInstrumentsAsAFreshRendererDoes) {
    MidiRenderer renderer;
    renderer.load(pianoTune());

    // A renderer that kept only what the first tune needed would play these instruments on other
    // presets or not at all, and its samples would part from those of the fresh one.
    renderer.load(bandTune());
    const std::vector<std::int16_t> band = renderSecond(renderer);

    MidiRenderer fresh;
    fresh.load(bandTune());
    const std::vector<std::int16_t> expected = renderSecond(fresh);
    EXPECT_GT(peak(expected, 0), kSoundPeak);
    EXPECT_EQ(firstDifference(band, expected), -1);
}

// Holds A4 for two seconds on `channel`, first changing to `program` when there is one.
std::vector<char> heldNote(unsigned channel, std::optional<unsigned> program) {
    std::vector<unsigned char> track;
    if (program)
        track.insert(track.end(), {0x00, static_cast<unsigned char>(0xC0 | channel),
                                   static_cast<unsigned char>(*program)});
    const auto status = [&](unsigned kind) { return static_cast<unsigned char>(kind | channel); };
    // The delay before the note goes off is 0x83 0x00, a number of variable length: 3 * 128 + 0 =
    // 384 ticks, which is four quarters of 96 and so two seconds. Note 69 is A4.
    track.insert(track.end(),
                 {0x00, status(0x90), 69, 100, 0x83, 0x00, status(0x80), 69, 64, 0x00, 0xFF, 0x2F, 0x00});
    std::vector<char> bytes = {'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
                               1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0};
    bytes.push_back(static_cast<char>(track.size()));
    bytes.insert(bytes.end(), track.begin(), track.end());
    return bytes;
}

// Of a steady tone on the left channel, from the times its wave rises through zero.
double frequencyOf(const std::vector<std::int16_t>& stereo) {
    int rises = 0;
    // Left samples lie at even places, so i - 2 is the left sample one frame earlier. Each period
    // rises through zero once: 441 rises in one second of frames give 441 Hz. An empty rendering
    // divides 0 by 0, and EXPECT_NEAR fails on the result.
    for (std::size_t i = 2; i < stereo.size(); i += 2) rises += stereo[i - 2] < 0 && stereo[i] >= 0;
    return static_cast<double>(rises) * MidiRenderer::kSampleRate / static_cast<double>(stereo.size() / 2);
}

// The sine font's program 0 sounds A4 at 441 Hz, its program 1 and its drum kit an octave higher: a tune
// played on the wrong preset, or on none, shows.
TEST(MidiRendererSineFontTest, LoadsTheInstrumentsEachNewTunePlaysAfterTheTunesBefore) {
    // Dither before the note starts crosses zero too.
    constexpr double kHertz = 30;
    SoundFolder folder;
    MidiRenderer renderer(folder.write("font.sf2", fixtures::sineFont().bytes()));
    // Without a program change the channel plays its default, program 0.
    renderer.load(heldNote(0, std::nullopt));
    EXPECT_NEAR(frequencyOf(renderSecond(renderer)), 441, kHertz);

    renderer.load(heldNote(0, 1));
    EXPECT_NEAR(frequencyOf(renderSecond(renderer)), 882, kHertz);

    // Channel 9, counted from 0, is the drum channel, so the same note now sounds from the drum
    // kit.
    renderer.load(heldNote(9, std::nullopt));
    EXPECT_NEAR(frequencyOf(renderSecond(renderer)), 882, kHertz);

    // The first tune again: the program 1 that an earlier tune chose on this channel must not
    // linger, and program 0 must be there to play.
    renderer.load(heldNote(0, std::nullopt));
    EXPECT_NEAR(frequencyOf(renderSecond(renderer)), 441, kHertz);
}

}  // namespace
}  // namespace mrv
