// A domain file from another player: its header and every step the quest may walk to, and the steps the
// editor appends and rewrites.
#include "records/domain_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    LineRecord file = fuzz::recordOf(data, size);
    const domain::Header header = domain::readHeader(file);
    const int steps = domain::stepCount(file);
    fuzz::require(steps == 0 || (steps > 0 && (steps + 1) * domain::kLinesPerStep <= file.count()));
    for (int step = -1; step <= steps + 1; ++step) {
        const domain::Step read = domain::readStep(file, step);
        fuzz::tolerateFailure([&] { LineRecord({read.difficulty}).number(0); });
        domain::writeStep(file, step, read);
    }
    domain::writeHeader(file, header);
    fuzz::require(domain::readHeader(file) == header);
    const int lines = file.count();
    domain::appendStep(file, {"End", "0", "", ""});
    fuzz::require(file.count() == lines + domain::kLinesPerStep);
    return 0;
}
