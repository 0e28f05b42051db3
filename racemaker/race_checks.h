#pragma once

#include "records/line_record.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// What is wrong with a race file, line by line, before the game finds out the hard way: a value that is
// no number, ages that do not grow, a value out of its range or list, a picture the game cannot show,
// a text the file cannot hold, a name or code another race already has. A line break is none of them: a
// race's lines never hold one (LineRecord).
namespace mrv::workshop {

// Where a creature is shown (the main window, the sheet, the race dome, the colosseum), and where an
// attack flies across the colosseum.
inline constexpr int kCreaturePictureSide = 200;
inline constexpr int kAttackPictureSide = 89;
inline constexpr int kMostStartingValue = 20;
inline constexpr int kMostHumour = 50;
// As far as the race dome's attack designer lets a factor go.
inline constexpr int kMostAttackFactor = 500;

// The side of the square picture race line `line` names, or 0 for a line that names none.
int pictureSide(int line);

struct Problem {
    // Counted from 0, as the game counts race lines.
    int line = 0;
    std::string text;

    bool operator==(const Problem&) const = default;
};

// What the game's picture folder says of a picture a race names.
struct PictureFacts {
    enum class Found { OutsideFolder, Missing, Unreadable, Readable };
    Found found = Found::Missing;
    int width = 0;
    int height = 0;
};
// Looks a picture up by the name a race line gives it.
using PictureProbe = std::function<PictureFacts(const std::string& name)>;

// A race already in the game's folder of races, other than the one checked.
struct KnownRace {
    std::string file;
    std::string name;
    std::string code;
};

// Every problem of the race, in the order of its lines.
std::vector<Problem> problemsOf(const LineRecord& race, const PictureProbe& pictures,
                                std::span<const KnownRace> others);

// An age in the years and months a player counts: "1 ano e 6 meses".
std::string ageInWords(std::int32_t ticks);

}  // namespace mrv::workshop
