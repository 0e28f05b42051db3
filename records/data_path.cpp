/*
 * Joins folders and names into paths with forward slashes. dataPath joins without any check, while
 * pathInFolder, meant for names found in records, throws a Failure when leavesFolder objects to
 * the name.
 */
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

// Absolute names, ".." steps, drive letters and devices: a record names a file of the folder or nothing.
bool leavesFolder(const std::string& name) {
    // Only "/" is looked for, so callers must convert backslashes first.
    if (!name.empty() && name.front() == '/') return true;
    if (name.find(':') != std::string::npos || name.find('\0') != std::string::npos) return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        // With no slash left, end becomes the length and the next start passes it, ending the
        // loop. "a/../b" is refused at its second step.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view step = std::string_view(name).substr(start, end - start);
        if (step == ".." || namesADevice(step)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool namesADevice(std::string_view name) {
    // Only the part before the first dot counts: "nul.tar.bmp" is tested as "NUL".
    std::string base(name.substr(0, name.find('.')));
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
    // Exactly one digit from 1 to 9 must follow, so "COM0" and "COM10" are not matched.
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

std::string dataPath(std::string_view programFolder, std::string_view relative) {
    // No separator is added: programFolder must end with its own.
    return withSlashes(programFolder) + withSlashes(relative);
}

std::string pathInFolder(std::string_view programFolder, std::string_view folder, std::string_view name) {
    const std::string path = dataPath(programFolder, std::string(folder) + std::string(name));
    // The slashes are converted before the check, so that "..\x" is caught like "../x".
    if (leavesFolder(withSlashes(name))) throw Failure(failure_text::cannotOpenFile(path));
    return path;
}

std::string fileNameOf(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace mrv
