// What the file layer costs: a password digest (meant to be about a sixth of a second), loading and
// saving a creature file, and a spell book of 100,000 lines loaded, counted and searched.
#include "records/creature_record.h"
#include "records/password.h"
#include "records/spell_book.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Each pass digests the same password into the same record, so the time is that of setPassword
// alone. The count is fixed at five because a single digest is meant to be slow.
void setPasswordDigest(benchmark::State& state) {
    mrv::LineRecord record = mrv::creature::newRecord();
    for (auto _ : state) mrv::setPassword(record, "senha do criador");
}
BENCHMARK(setPasswordDigest)->Unit(benchmark::kMillisecond)->Iterations(5);

// The password is set once before the loop, which leaves only the check of a matching password in
// the measured time.
void verifyPasswordDigest(benchmark::State& state) {
    mrv::LineRecord record = mrv::creature::newRecord();
    mrv::setPassword(record, "senha do criador");
    for (auto _ : state) benchmark::DoNotOptimize(mrv::verifyPassword(record, "senha do criador"));
}
BENCHMARK(verifyPasswordDigest)->Unit(benchmark::kMillisecond)->Iterations(5);

void saveAndLoadCreature(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "mrv-bench-creature.mrv").string();
    mrv::LineRecord record = mrv::creature::newRecord();
    // Only empty lines are filled, so values that newRecord supplies stay as they are. The filler
    // has accented letters and its line number, so the text is neither plain ASCII nor the same on
    // every line.
    for (int line = 0; line < record.count(); ++line) {
        if (record.line(line).empty()) record.setLine(line, "Pétala de Água " + std::to_string(line));
    }
    mrv::LineRecord loaded;
    // One iteration is a save and then a load of the same file, so the reported time is the sum of
    // both.
    for (auto _ : state) {
        record.save(path);
        loaded.load(path);
    }
    std::filesystem::remove(path);
}
BENCHMARK(saveAndLoadCreature)->Unit(benchmark::kMicrosecond);

// Blocks of ten lines up to 100,000, the name searched for in the last one.
void loadCountAndLocateInABigSpellBook(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "mrv-bench-book.mg3").string();
    mrv::LineRecord book;
    for (int spell = 0; spell < 10000; ++spell) {
        for (const std::string& line : mrv::spell::lines({.name = "Feitiço número " + std::to_string(spell),
                                       .kind = "prim",
                                       .cost = "3",
                                       .permanentCost = "0",
                                       .picture = "Nil",
                                       .text = "Brilha.",
                                       .restriction = "Nil",
                                       .pairs = {{"Conf", "1"}}}))
            book.append(line);
    }
    // The book is built and saved before the loop, outside the measured time.
    book.save(path);
    mrv::LineRecord loaded;
    for (auto _ : state) {
        loaded.load(path);
        benchmark::DoNotOptimize(mrv::spell::countSpells(loaded));
        // Numbers run from 0 to 9999, so no earlier name contains this text.
        benchmark::DoNotOptimize(mrv::spell::locate(loaded, "número 9999"));
    }
    std::filesystem::remove(path);
}
BENCHMARK(loadCountAndLocateInABigSpellBook)->Unit(benchmark::kMillisecond);

}  // namespace
