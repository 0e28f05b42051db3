#pragma once

#include "data/generator/midi.h"

#include <QString>

#include <vector>

namespace mrv::data {

// A tune of the soundtrack and its file name in the musica folder.
struct Tune {
    QString file;
    Song song;
};

std::vector<Tune> gameTunes();

Song mainTheme();
Song circleTheme();
Song encounterTheme();
Song schoolTheme();
Song laboratoryTheme();
Song combatTheme();
Song magicTheme();
Song draconteTheme();
Song realityTheme();

}  // namespace mrv::data
