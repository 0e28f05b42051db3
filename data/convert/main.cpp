#include "data/convert/convert.h"

#include <cstdio>
#include <exception>

// mrvtext SOURCE_FOLDER PROGRAM_FOLDER: writes the game's UTF-8 text sources beside the program.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: mrvtext SOURCE_FOLDER PROGRAM_FOLDER\n");
        return 2;
    }
    try {
        mrv::text::convertTree(argv[1], argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "mrvtext: %s\n", failure.what());
        return 1;
    }
    return 0;
}
