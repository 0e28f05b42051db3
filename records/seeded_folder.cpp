#include "records/seeded_folder.h"

#include "records/failure.h"
#include "records/file_io.h"

#include <filesystem>
#include <system_error>

namespace mrv {

namespace fs = std::filesystem;

namespace {

// Whether `target` holds a whole file in the end: this copy's, or one that another copy of the game
// seeding at the same moment put there first.
bool copyIfMissing(const fs::path& source, const fs::path& target) {
    try {
        fs::create_directories(target.parent_path());
        writeNewFileAtomically(target.string(), readWholeFile(source.string()));
        return true;
    } catch (const Failure&) {
    } catch (const fs::filesystem_error&) {
    }
    std::error_code ignored;
    return fs::is_regular_file(target, ignored);
}

}  // namespace

std::vector<std::string> seedFolder(const std::string& shipped, const std::string& player) {
    std::vector<std::string> missed;
    std::error_code error;
    fs::recursive_directory_iterator walk(shipped, error);
    for (const fs::recursive_directory_iterator end; !error && walk != end; walk.increment(error)) {
        std::error_code ignored;
        if (!walk->is_regular_file(ignored)) continue;
        const fs::path relative = walk->path().lexically_relative(shipped);
        const fs::path target = fs::path(player) / relative;
        if (fs::exists(fs::symlink_status(target, ignored))) continue;
        if (!copyIfMissing(walk->path(), target)) missed.push_back(relative.string());
    }
    // A folder that could not be read hides the files below it: they are missed as a whole.
    if (error) missed.emplace_back(".");
    return missed;
}

}  // namespace mrv
