// A creature's history sent with it by another player, as the game opens it and then writes it back.
#include "records/history_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    const LifeHistory::Reading reading = LifeHistory::read(fuzz::bytesOf(data, size), "#AURDRAUCHO1");
    fuzz::require(reading.history.samples().size() <= LifeHistory::kMostSamples);
    fuzz::require(reading.history.events().size() <= LifeHistory::kMostEvents);
    // Whatever was kept is written so that it reads back whole, and the same.
    const LifeHistory::Reading again = LifeHistory::read(reading.history.toFileBytes(), "#AURDRAUCHO1");
    fuzz::require(!again.damaged());
    fuzz::require(again.history == reading.history);
    return 0;
}
