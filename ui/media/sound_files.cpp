/*
 * Checks a sound file and turns an unreadable or unsuitable one into a Failure. The extension
 * picks the check: tunes are read whole and compared with the header chunk, while wave and MPEG
 * files are judged from the open stream. checkSound runs the same two checks and keeps nothing
 * they read.
 */
#include "ui/media/sound_files.h"

#include "records/failure.h"
#include "ui/media/sound_headers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace mrv {

namespace {

std::string kindOf(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower takes only values an unsigned char can hold, so a byte above 127 must not reach it
    // as a negative char.
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Opened only if it is a file: a folder opens as a stream on some systems.
std::ifstream openFile(const std::string& path) {
    // With an error code to fill, the look does not throw: a path that cannot be examined ends in
    // the same Failure.
    std::error_code error;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, error)) in.open(path, std::ios::binary);
    if (!in.is_open()) throw Failure(failure_text::cannotOpenFile(path));
    return in;
}

}  // namespace

std::string notSoundFileText(std::string_view path, std::string_view kind) {
    return "File " + std::string(path) + " is not a valid " + std::string(kind) + " file";
}

std::string notMidiFileText(std::string_view path) {
    return notSoundFileText(path, "MIDI");
}

bool isMidiName(const std::string& path) {
    const std::string kind = kindOf(path);
    return kind == ".mid" || kind == ".midi";
}

std::vector<char> readTune(const std::string& path) {
    std::ifstream in = openFile(path);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The standard MIDI file's header chunk, as the synthesiser's own check looks for it.
    static constexpr std::string_view kHeaderChunk = "MThd";
    // An empty file, or one shorter than the id, fails here too.
    if (!std::string_view(bytes.data(), bytes.size()).starts_with(kHeaderChunk))
        throw Failure(notMidiFileText(path));
    return bytes;
}

void checkSampledSound(const std::string& path) {
    // Opened before the kind is looked at, so an unreadable file raises whatever its extension.
    std::ifstream in = openFile(path);
    const std::string kind = kindOf(path);
    if (kind != ".wav" && kind != ".mp3") return;
    const bool playable = kind == ".wav" ? isPlayableWave(in) : startsWithMpegAudioFrame(in);
    if (!playable) throw Failure(notSoundFileText(path, kind == ".wav" ? "WAV" : "MP3"));
}

void checkSound(const std::string& path) {
    if (isMidiName(path)) {
        readTune(path);
    } else {
        checkSampledSound(path);
    }
}

}  // namespace mrv
