#include "ui/media/sound_font_loader.h"

#include "ui/media/sound_font_subset.h"

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace mrv {

namespace {

// The synthesiser opens a font by the name it was loaded by, while loading it and again each time a
// preset's samples are first needed. A cut font goes by the font's own name, since the synthesiser looks
// up the time of the file by that name as it reads samples and warns of a name that is no file; as the cut
// file differs from the font only in its preset data, read just while loading, the font's file serves
// every later opening.
struct CutBeingLoaded {
    const std::string* path = nullptr;
    std::shared_ptr<const SoundFontSubset> subset;
};

thread_local CutBeingLoaded cutBeingLoaded;

class LoadingCut {
  public:
    LoadingCut(const std::string& path, std::shared_ptr<const SoundFontSubset> subset) {
        cutBeingLoaded = {&path, std::move(subset)};
    }
    ~LoadingCut() { cutBeingLoaded = {}; }
    LoadingCut(const LoadingCut&) = delete;
    LoadingCut& operator=(const LoadingCut&) = delete;
};

class FontFile {
  public:
    FontFile(std::FILE* file, std::shared_ptr<const SoundFontSubset> cut, std::uint64_t size)
        : file(file), cut(std::move(cut)), size(size) {}
    ~FontFile() { std::fclose(file); }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    bool read(std::span<char> out) {
        const bool done = cut ? cut->read(file, position, out) : readFileAt(file, position, out);
        if (done) position += out.size();
        return done;
    }

    bool seek(fluid_long_long_t offset, int origin) {
        const std::uint64_t from = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? position : size;
        if (offset < 0 ? static_cast<std::uint64_t>(-(offset + 1)) >= from
                       : static_cast<std::uint64_t>(offset) > size - from) {
            return false;
        }
        position = offset < 0 ? from - static_cast<std::uint64_t>(-(offset + 1)) - 1
                              : from + static_cast<std::uint64_t>(offset);
        return true;
    }

    std::uint64_t tell() const { return position; }

  private:
    std::FILE* file;
    std::shared_ptr<const SoundFontSubset> cut;
    std::uint64_t size;
    std::uint64_t position = 0;
};

void* openFont(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return nullptr;
    std::shared_ptr<const SoundFontSubset> cut;
    if (cutBeingLoaded.path && *cutBeingLoaded.path == name) cut = cutBeingLoaded.subset;
    off_t size = -1;
    if (cut) {
        size = static_cast<off_t>(cut->size());
    } else if (fseeko(file, 0, SEEK_END) == 0) {
        size = ftello(file);
    }
    FontFile* font =
        size < 0 ? nullptr : new (std::nothrow) FontFile(file, cut, static_cast<std::uint64_t>(size));
    if (!font) std::fclose(file);
    return font;
}

int readFont(void* buffer, fluid_long_long_t count, void* font) {
    if (count < 0) return FLUID_FAILED;
    return static_cast<FontFile*>(font)->read({static_cast<char*>(buffer), static_cast<std::size_t>(count)})
               ? FLUID_OK
               : FLUID_FAILED;
}

int seekFont(void* font, fluid_long_long_t offset, int origin) {
    return static_cast<FontFile*>(font)->seek(offset, origin) ? FLUID_OK : FLUID_FAILED;
}

fluid_long_long_t tellFont(void* font) {
    return static_cast<fluid_long_long_t>(static_cast<FontFile*>(font)->tell());
}

int closeFont(void* font) {
    delete static_cast<FontFile*>(font);
    return FLUID_OK;
}

std::size_t presetCount(fluid_synth_t* synth, int id) {
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth, id);
    std::size_t count = 0;
    fluid_sfont_iteration_start(font);
    while (fluid_sfont_iteration_next(font)) ++count;
    return count;
}

}  // namespace

bool addSoundFontCutter(fluid_synth_t* synth, fluid_settings_t* settings) {
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader) return false;
    if (fluid_sfloader_set_callbacks(loader, openFont, readFont, seekFont, tellFont, closeFont) != FLUID_OK) {
        delete_fluid_sfloader(loader);
        return false;
    }
    fluid_synth_add_sfloader(synth, loader);
    return true;
}

LoadedSoundFont loadSoundFont(fluid_synth_t* synth, const std::string& path,
                              const TuneInstruments& instruments) {
    // Resetting the channels here would have the synthesiser warn of a drum channel left without a kit by
    // a font cut for a tune without drums.
    constexpr int kKeepPresets = 0;
    if (std::optional<SoundFontSubset> subset = SoundFontSubset::cut(path, instruments)) {
        const std::size_t presets = subset->presetCount();
        const LoadingCut loading(path, std::make_shared<const SoundFontSubset>(std::move(*subset)));
        const int id = fluid_synth_sfload(synth, path.c_str(), kKeepPresets);
        // When its loader refuses a font, the synthesiser hands it on to its own, which reads the whole file.
        if (id != FLUID_FAILED) return {id, presetCount(synth, id) == presets};
    }
    return {fluid_synth_sfload(synth, path.c_str(), kKeepPresets), false};
}

}  // namespace mrv
