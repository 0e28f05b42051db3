#include "records/domain_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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

namespace {

// Widened, so that a step number near the 32-bit limit cannot wrap around onto the header or an early
// step.
std::optional<int> firstLineOf(const LineRecord& file, int step) {
    const std::int64_t first = std::int64_t{step} * kLinesPerStep;
    if (first < 0 || first >= file.count()) return std::nullopt;
    return static_cast<int>(first);
}

}  // namespace

Step readStep(const LineRecord& file, int step) {
    const std::optional<int> first = firstLineOf(file, step);
    if (!first) return {};
    return {file.line(*first), file.line(*first + 1), file.line(*first + 2), file.line(*first + 3)};
}

void writeStep(LineRecord& file, int step, const Step& fields) {
    const std::optional<int> first = firstLineOf(file, step);
    if (!first) return;
    file.setLine(*first, fields.type);
    file.setLine(*first + 1, fields.difficulty);
    file.setLine(*first + 2, fields.description);
    file.setLine(*first + 3, fields.picture);
}

int appendStep(LineRecord& file, const Step& fields) {
    file.append(fields.type);
    file.append(fields.difficulty);
    file.append(fields.description);
    file.append(fields.picture);
    // The count is taken after appending: a new domain's 4 lines become 8, giving step 1.
    return file.count() / kLinesPerStep - 1;
}

int stepCount(const LineRecord& file) {
    // The header's block is taken off, and a file under four lines would give -1 but for the max.
    // A trailing partial step is not counted: 11 lines give 1.
    return std::max(file.count() / kLinesPerStep - 1, 0);
}

}  // namespace mrv::domain
