#include "records/domain_file.h"

#include <algorithm>

namespace mrv::domain {

LineRecord newDomain() {
    return LineRecord({kNewName, "0", "0", "0"});
}

Header readHeader(const LineRecord& file) {
    return {file.line(kName), file.line(kStrengthLimit), file.line(kPowerLimit),
            file.line(kIntelligenceLimit)};
}

void writeHeader(LineRecord& file, const Header& header) {
    file.setLine(kName, header.name);
    file.setLine(kStrengthLimit, header.strengthLimit);
    file.setLine(kPowerLimit, header.powerLimit);
    file.setLine(kIntelligenceLimit, header.intelligenceLimit);
}

Step readStep(const LineRecord& file, int step) {
    const int first = firstLineOf(step);
    return {file.line(first), file.line(first + 1), file.line(first + 2), file.line(first + 3)};
}

void writeStep(LineRecord& file, int step, const Step& fields) {
    const int first = firstLineOf(step);
    file.setLine(first, fields.type);
    file.setLine(first + 1, fields.difficulty);
    file.setLine(first + 2, fields.description);
    file.setLine(first + 3, fields.picture);
}

int appendStep(LineRecord& file, const Step& fields) {
    file.append(fields.type);
    file.append(fields.difficulty);
    file.append(fields.description);
    file.append(fields.picture);
    return file.count() / kLinesPerStep - 1;
}

int stepCount(const LineRecord& file) {
    return std::max(file.count() / kLinesPerStep - 1, 0);
}

}  // namespace mrv::domain
