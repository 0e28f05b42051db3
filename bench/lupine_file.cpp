// Writes a grown lupine's creature file for the benchmarks that open a creature through the game's own
// windows (bench/idle.sh).
//   lupine_file PATH PASSWORD
#include "bench/grown_lupine.h"
#include "records/markers.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lupine_file PATH PASSWORD\n");
        return 2;
    }
    mrv::bench::grownLupine("Ocioso", "#BENLUPINO3", "lp19.bmp", mrv::marker::kMale, argv[2]).save(argv[1]);
    return 0;
}
