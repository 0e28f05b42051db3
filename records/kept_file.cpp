#include "records/kept_file.h"

#include "records/file_io.h"

#include <filesystem>

namespace mrv {

LineRecord KeptFile::load() {
    LineRecord record;
    record.load(filePath);
    read = true;
    return record;
}

bool KeptFile::save(const LineRecord& record) {
    if (!read && std::filesystem::exists(filePath)) return false;
    record.save(filePath);
    read = true;
    return true;
}

std::string KeptFile::loadBytes() {
    std::string bytes = readWholeFile(filePath);
    read = true;
    return bytes;
}

bool KeptFile::saveBytes(std::string_view bytes) {
    if (!read && std::filesystem::exists(filePath)) return false;
    writeWholeFileAtomically(filePath, bytes);
    read = true;
    return true;
}

}  // namespace mrv
