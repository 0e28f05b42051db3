#include "records/kept_file.h"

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

}  // namespace mrv
