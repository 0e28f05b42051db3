#pragma once

#include "records/line_record.h"

#include <string>

// The domain file (".dom"): a name, three limits and steps of four lines each, numbered from 1.
namespace mrv::domain {

inline constexpr const char* kFileFilter = "Domínios (*.dom)|*.dom";
inline constexpr const char* kNewName = "Novo Domínio";

inline constexpr int kName = 0;
// The limits stand in this order in the file; the editor shows them as strength, intelligence, power.
inline constexpr int kStrengthLimit = 1;
inline constexpr int kPowerLimit = 2;
inline constexpr int kIntelligenceLimit = 3;
inline constexpr int kLinesPerStep = 4;

inline constexpr const char* kFreeStep = "Nil";
inline constexpr const char* kGoalStep = "End";

struct Step {
    std::string type;
    std::string difficulty;
    std::string description;
    std::string picture;

    bool operator==(const Step&) const = default;
};

struct Header {
    std::string name;
    std::string strengthLimit;
    std::string powerLimit;
    std::string intelligenceLimit;

    bool operator==(const Header&) const = default;
};

// The four lines of a domain just begun.
LineRecord newDomain();

Header readHeader(const LineRecord& file);
// Writes only lines the file already has.
void writeHeader(LineRecord& file, const Header& header);

// A step that begins outside the file (negative, beyond its end, or numbered past any line a file
// can have) reads as four empty fields.
Step readStep(const LineRecord& file, int step);
// Writes only lines the file already has: a step is never created by writing it, and a step that
// begins outside the file is not written at all.
void writeStep(LineRecord& file, int step, const Step& fields);
// Appends four lines after the last line and gives the number of the step they make up
// (line count / 4 - 1, so a file whose length is not a multiple of four numbers it as the file reads).
int appendStep(LineRecord& file, const Step& fields);

// Steps 1..stepCount() have all four lines in the file.
int stepCount(const LineRecord& file);

}  // namespace mrv::domain
