#pragma once

#include "racemaker/race_checks.h"
#include "racemaker/race_workshop_window.h"
#include "records/creature_record.h"
#include "records/race_record.h"

#include <string>

namespace mrv::testing {

// A race with every line right: the workshop's new race with its names and pictures filled in. Its
// pictures are "sl1.bmp" to "sl21.bmp" for the stages, "slesc.bmp", "sldomo.bmp" (also its leader's)
// and "slat0.bmp" to "slat2.bmp" for its attacks Chama, Brasa and Cinza.
inline LineRecord sampleRace() {
    LineRecord sample = workshop::newRace();
    sample.setLine(race::kName, "Salamandra");
    sample.setLine(race::kCode, "SL");
    for (int i = 0; i < race::kStagePictureCount; ++i)
        sample.setLine(race::kStagePictures + i, "sl" + std::to_string(i + 1) + ".bmp");
    sample.setLine(race::kChoicePicture, "slesc.bmp");
    sample.setLine(race::kDomePicture, "sldomo.bmp");
    sample.setLine(race::kLeaderPicture, "sldomo.bmp");
    const char* attacks[] = {"Chama", "Brasa", "Cinza"};
    for (int number = 0; number < race::kAttackCount; ++number) {
        const int first = race::kAttacks + number * attack::kLineCount;
        sample.setLine(first + attack::kName, attacks[number]);
        sample.setLine(first + attack::kPicture, "slat" + std::to_string(number) + ".bmp");
    }
    return sample;
}

}  // namespace mrv::testing
