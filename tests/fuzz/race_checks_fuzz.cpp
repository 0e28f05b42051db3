// A race file from another player, as the race workshop checks it: every picture it names is looked for
// inside img1 only, and every problem names a line of the race, in order.
#include "racemaker/race_checks.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/race_record.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    using Found = workshop::PictureFacts::Found;
    const LineRecord race = fuzz::recordOf(data, size);
    const workshop::PictureProbe pictures = [](const std::string& name) {
        try {
            fuzz::require(pathInFolder("/jogo/", "img1\\", name).starts_with("/jogo/img1/"));
        } catch (const Failure&) {
            return workshop::PictureFacts{Found::OutsideFolder};
        }
        // Every answer the folder may give, chosen by the name.
        return workshop::PictureFacts{static_cast<Found>(name.size() % 4), static_cast<int>(name.size()),
                                      200};
    };
    const std::vector<workshop::KnownRace> others = {{"draconte.rc3", "Draconte", "DC"}};
    const std::vector<workshop::Problem> problems = workshop::problemsOf(race, pictures, others);
    for (std::size_t i = 0; i < problems.size(); ++i) {
        fuzz::require(problems[i].line >= 0 && problems[i].line <= race::kLineCount &&
                      !problems[i].text.empty());
        fuzz::require(i == 0 || problems[i - 1].line <= problems[i].line);
    }
    return 0;
}
