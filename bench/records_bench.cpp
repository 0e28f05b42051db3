// What the file layer costs: a password digest (meant to be about a sixth of a second), and loading
// and saving a creature file.
#include "records/creature_record.h"
#include "records/password.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

void setPasswordDigest(benchmark::State& state) {
    mrv::LineRecord record = mrv::creature::newRecord();
    for (auto _ : state) mrv::setPassword(record, "senha do criador");
}
BENCHMARK(setPasswordDigest)->Unit(benchmark::kMillisecond)->Iterations(5);

void verifyPasswordDigest(benchmark::State& state) {
    mrv::LineRecord record = mrv::creature::newRecord();
    mrv::setPassword(record, "senha do criador");
    for (auto _ : state) benchmark::DoNotOptimize(mrv::verifyPassword(record, "senha do criador"));
}
BENCHMARK(verifyPasswordDigest)->Unit(benchmark::kMillisecond)->Iterations(5);

void saveAndLoadCreature(benchmark::State& state) {
    const std::string path = (std::filesystem::temp_directory_path() / "mrv-bench-creature.mrv").string();
    mrv::LineRecord record = mrv::creature::newRecord();
    for (int line = 0; line < record.count(); ++line) {
        if (record.line(line).empty()) record.setLine(line, "Pétala de Água " + std::to_string(line));
    }
    mrv::LineRecord loaded;
    for (auto _ : state) {
        record.save(path);
        loaded.load(path);
    }
    std::filesystem::remove(path);
}
BENCHMARK(saveAndLoadCreature)->Unit(benchmark::kMicrosecond);

}  // namespace
