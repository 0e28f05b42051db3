// How much faster than it plays the game renders each of its tunes: the whole tune through the General
// MIDI sound font, in the blocks an audio sink pulls. The sink pulls on the user interface's thread, so
// this is the share of one core that music takes while it plays.
#include "ui/media/midi_renderer.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

int main(int argc, char* argv[]) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : MRV_DATA_FOLDER "/musica";
    constexpr std::size_t kBlockFrames = 4096;
    mrv::MidiRenderer renderer;
    if (!renderer.hasSoundFont()) {
        std::fprintf(stderr, "no sound font at %s\n", mrv::kSoundFontPath);
        return 1;
    }
    std::vector<std::int16_t> block(kBlockFrames * mrv::MidiRenderer::kChannels);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".mid") continue;
        renderer.load(entry.path().string());
        const auto began = std::chrono::steady_clock::now();
        std::size_t frames = 0;
        for (std::size_t got = kBlockFrames; got == kBlockFrames;) {
            got = renderer.render(block);
            frames += got;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        const double played = static_cast<double>(frames) / mrv::MidiRenderer::kSampleRate;
        std::printf("%-18s %5.1f s of music in %.3f s: %5.0f times faster than it plays (%.2f%% of a core)\n",
                    entry.path().filename().c_str(), played, seconds, played / seconds,
                    100 * seconds / played);
    }
    return 0;
}
