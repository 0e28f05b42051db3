#include "records/kept_file.h"

#include "records/file_io.h"

#include <filesystem>
#include <utility>

namespace mrv {

LineRecord KeptFile::load() {
    LineRecord record;
    record.load(filePath);
    read = true;
    // As the game would write it back: a file read with other line ends is written once, in its own.
    known = record.toFileBytes();
    return record;
}

bool KeptFile::save(const LineRecord& record) {
    return saveBytes(record.toFileBytes());
}

std::string KeptFile::loadBytes() {
    std::string bytes = readWholeFile(filePath);
    read = true;
    known = bytes;
    return bytes;
}

bool KeptFile::saveBytes(std::string_view bytes) {
    if (!read && std::filesystem::exists(filePath)) return false;
    writeWholeFileIfChanged(filePath, bytes, known);
    read = true;
    return true;
}

bool KeptFile::firstTimeKept() {
    return !std::exchange(keptTold, true);
}

}  // namespace mrv
