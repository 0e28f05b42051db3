#include "ui/media/midi_renderer.h"

#include "kit/log.h"
#include "ui/media/sound_font_loader.h"
#include "ui/media/tune_instruments.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <optional>

namespace mrv {

namespace {

// The end of a tune is noticed only between blocks.
constexpr std::size_t kBlockFrames = 1024;

template <auto destroy>
struct Deleter {
    template <typename T>
    void operator()(T* object) const {
        destroy(object);
    }
};

void reportMissingSoundFont(const std::string& path) {
    static std::atomic<bool> reported = false;
    if (!reported.exchange(true)) {
        logLine("the sound font " + path + " did not load; tunes will play in silence");
    }
}

}  // namespace

struct MidiRenderer::Engine {
    std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings;
    std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth;
    std::unique_ptr<fluid_player_t, Deleter<delete_fluid_player>> player;
    std::string soundFontPath;
    int soundFont = FLUID_FAILED;
    // What the loaded font was cut down to; empty while it is whole.
    std::optional<TuneInstruments> held;

    void loadSoundFont(const TuneInstruments& instruments);
};

void MidiRenderer::Engine::loadSoundFont(const TuneInstruments& instruments) {
    const LoadedSoundFont font = mrv::loadSoundFont(synth.get(), soundFontPath, instruments);
    soundFont = font.id;
    held = font.cut ? std::optional(instruments) : std::nullopt;
    if (soundFont == FLUID_FAILED) reportMissingSoundFont(soundFontPath);
}

MidiRenderer::MidiRenderer(const std::string& soundFontPath) : engine(std::make_unique<Engine>()) {
    engine->soundFontPath = soundFontPath;
    engine->settings.reset(new_fluid_settings());
    fluid_settings_t* settings = engine->settings.get();
    if (settings) {
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        // The player keeps time by the samples rendered rather than by the clock, so a tune renders
        // at whatever pace it is pulled.
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        // Pinning the font's samples in memory needs a privilege the game does not have.
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        // A tune plays a handful of the font's instruments: holding only theirs keeps the game as
        // light as a window without music.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        // Every voice the synthesiser can sound at once is made with it; the game's tunes sound at most
        // 111 together.
        fluid_settings_setint(settings, "synth.polyphony", 128);
        engine->synth.reset(new_fluid_synth(settings));
    }
    if (!engine->synth) {
        reportMissingSoundFont(soundFontPath);
    } else if (addSoundFontCutter(engine->synth.get(), settings)) {
        // Until a tune is loaded the font holds only the program every tune may play.
        engine->loadSoundFont(TuneInstruments{});
    } else {
        engine->soundFont = fluid_synth_sfload(engine->synth.get(), soundFontPath.c_str(), 1);
        if (engine->soundFont == FLUID_FAILED) reportMissingSoundFont(soundFontPath);
    }
}

MidiRenderer::~MidiRenderer() = default;

bool MidiRenderer::hasSoundFont() const {
    return engine->soundFont != FLUID_FAILED;
}

void MidiRenderer::load(const std::string& path) {
    unload();
    load(readTune(path));
}

void MidiRenderer::load(std::vector<char> bytes) {
    tune = std::move(bytes);
    if (engine->held) {
        const TuneInstruments wanted = instrumentsOf(tune);
        if (!engine->held->covers(wanted)) {
            // With every voice cut, nothing holds on to the old font's samples and it goes at once; the
            // channels find their presets again as the tune starts.
            fluid_synth_system_reset(engine->synth.get());
            fluid_synth_sfunload(engine->synth.get(), engine->soundFont, 0);
            // The tunes played so far are likely to come again.
            engine->loadSoundFont(TuneInstruments(*engine->held) |= wanted);
        }
    }
    startTune();
}

void MidiRenderer::unload() {
    tune.clear();
    startTune();
}

void MidiRenderer::rewind() {
    startTune();
}

void MidiRenderer::startTune() {
    engine->player.reset();
    tuneDone = true;
    if (!hasSoundFont()) return;
    fluid_synth_system_reset(engine->synth.get());
    if (tune.empty()) return;
    engine->player.reset(new_fluid_player(engine->synth.get()));
    if (!engine->player || fluid_player_add_mem(engine->player.get(), tune.data(), tune.size()) != FLUID_OK ||
        fluid_player_play(engine->player.get()) != FLUID_OK) {
        engine->player.reset();
        return;
    }
    tuneDone = false;
}

std::size_t MidiRenderer::render(std::span<std::int16_t> samples) {
    const std::size_t wanted = samples.size() / kChannels;
    std::size_t done = 0;
    while (done < wanted && !tuneDone) {
        const std::size_t frames = std::min(wanted - done, kBlockFrames);
        std::int16_t* out = samples.data() + done * kChannels;
        fluid_synth_write_s16(engine->synth.get(), static_cast<int>(frames), out, 0, kChannels, out, 1,
                              kChannels);
        done += frames;
        tuneDone = fluid_player_get_status(engine->player.get()) == FLUID_PLAYER_DONE;
    }
    return done;
}

bool MidiRenderer::finished() const {
    return tuneDone;
}

}  // namespace mrv
