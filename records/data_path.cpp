#include "records/data_path.h"

#include "records/failure.h"

#include <algorithm>

namespace mrv {
namespace {

std::string withSlashes(std::string_view text) {
    std::string path(text);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool leavesFolder(const std::string& name) {
    if (!name.empty() && name.front() == '/') return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string dataPath(std::string_view programFolder, std::string_view relative) {
    return withSlashes(programFolder) + withSlashes(relative);
}

std::string pathInFolder(std::string_view programFolder, std::string_view folder, std::string_view name) {
    const std::string path = dataPath(programFolder, std::string(folder) + std::string(name));
    if (leavesFolder(withSlashes(name))) throw Failure(failure_text::cannotOpenFile(path));
    return path;
}

std::string fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace mrv
