#pragma once

#include "ui/media/tune_instruments.h"

#include <fluidsynth.h>

#include <string>

namespace mrv {

// Lets the synthesiser load fonts cut down by loadSoundFont. To come before it loads any font; false
// when it could not be done, and then fonts load whole.
bool addSoundFontCutter(fluid_synth_t* synth, fluid_settings_t* settings);

struct LoadedSoundFont {
    // The synthesiser's id of the font, or FLUID_FAILED.
    int id = FLUID_FAILED;
    // Whether it holds only the instruments asked for, rather than all of the font's.
    bool cut = false;
};

// Loads the font at `path` holding only the presets `instruments` can select, or the whole font when it
// cannot be cut. The channels keep their presets until the synthesiser is next reset. While the font is
// loaded the synthesiser reads samples from the file as notes first need them.
LoadedSoundFont loadSoundFont(fluid_synth_t* synth, const std::string& path,
                              const TuneInstruments& instruments);

}  // namespace mrv
