// The line record and its Windows-1252 codec: any bytes load, and what is saved loads back the same.
#include "records/codec.h"
#include "tests/fuzz/fuzz_input.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const LineRecord record = fuzz::recordOf(data, size);
    const LineRecord again = LineRecord::fromFileBytes(record.toFileBytes());
    fuzz::require(again == record);
    for (const std::string& line : record.lines()) {
        fuzz::require(encodeWindows1252(decodeWindows1252(encodeWindows1252(line))) ==
                      encodeWindows1252(line));
        fuzz::require(firstCharacters(line, characterCount(line)) == line);
        upperCase(line);
    }
    // The game reads numbers from the first lines of its files; a failure is an exception, costly enough
    // that reading them all would slow the search to a crawl.
    for (int line = 0; line < std::min(record.count(), 120); ++line) {
        fuzz::tolerateFailure([&] { record.number(line); });
    }
    return 0;
}
