#include "records/kept_file.h"

#include <filesystem>

namespace mrv {

LineRecord KeptFile::load() {
    LineRecord record;
    record.load(filePath);
    read = true;
    return record;
}

void KeptFile::save(const LineRecord& record) {
    if (!read && std::filesystem::exists(filePath)) return;
    record.save(filePath);
    read = true;
}

}  // namespace mrv
