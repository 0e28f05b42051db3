// The book of shadows: any bytes read as a document, and a document written out reads back the same.
#include "records/rich_text.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const RichDocument document = readRtf(fuzz::bytesOf(data, size));
    const std::string written = writeRtf(document);
    fuzz::require(readRtf(written) == document);
    return 0;
}
