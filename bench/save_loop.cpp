// Saves a file over and over, alternating two versions of a creature-sized record, until it is killed:
// the subject of bench/kill_saves.sh. With "once" it saves a single time and ends.
//   save_loop <file> [once]
#include "records/failure.h"
#include "records/file_io.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string version(char letter) {
    std::string bytes;
    for (int line = 0; line < 117; ++line) bytes += std::string(12, letter) + "\r\n";
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: save_loop <file> [once]\n", stderr);
        return 2;
    }
    const std::string path = argv[1];
    const bool once = argc > 2 && std::string_view(argv[2]) == "once";
    const std::string versions[] = {version('a'), version('b')};
    try {
        for (unsigned long turn = 0;; ++turn) {
            mrv::writeWholeFileAtomically(path, versions[turn % 2]);
            if (once) return 0;
        }
    } catch (const mrv::Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
