#include "records/file_io.h"

#include "records/failure.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace mrv {
namespace {

// A temporary is a hidden file named after its target, with a mark no other program uses and the six
// random letters and digits of mkostemp: ".x.mrv.mrvtmp-Ab12Cd" beside "x.mrv". Nothing else can be
// taken for one, so what a save killed before its rename leaves behind is safe for the next to remove.
constexpr std::string_view kTemporaryMark = ".mrvtmp-";
constexpr std::size_t kRandomLength = 6;

struct Place {
    std::string folder;  // empty, or ending in '/'
    std::string name;
};

Place placeOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string temporaryPrefix(const Place& target) {
    return "." + target.name + std::string(kTemporaryMark);
}

bool isLetterOrDigit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool isTemporaryOf(std::string_view entry, std::string_view prefix) {
    return entry.size() == prefix.size() + kRandomLength && entry.starts_with(prefix) &&
           std::all_of(entry.end() - kRandomLength, entry.end(), isLetterOrDigit);
}

// The temporaries this process is writing now. Its lock is held from a temporary's creation until it
// is listed, and through a clean-up, so that a clean-up never meets one of ours it could take for a
// leftover, whatever the file system does with flock.
std::mutex& temporariesGuard() {
    static std::mutex guard;
    return guard;
}

std::set<std::string>& temporariesBeingWritten() {
    static std::set<std::string> paths;
    return paths;
}

// Removes the temporaries that saves of the same target left when they were killed before their
// rename. Only regular files go, and only those no one holds locked: a temporary that another running
// copy of the game is writing stays. A failure here never fails the save.
void removeLeftoverTemporaries(const Place& target) {
    const std::string prefix = temporaryPrefix(target);
    const std::lock_guard lock(temporariesGuard());
    DIR* folder = ::opendir(target.folder.empty() ? "." : target.folder.c_str());
    if (folder == nullptr) return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(folder)) {
        if (isTemporaryOf(entry->d_name, prefix)) found.push_back(target.folder + entry->d_name);
    }
    ::closedir(folder);
    for (const std::string& path : found) {
        if (temporariesBeingWritten().contains(path)) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(path.c_str());
        }
        ::close(fd);
    }
}

// Closes a descriptor and removes the temporary file unless the write was committed. The file is
// locked while it is written, so that another running copy of the game leaves it alone.
class TemporaryFile {
  public:
    explicit TemporaryFile(const Place& target)
        : name(target.folder + temporaryPrefix(target) + std::string(kRandomLength, 'X')) {
        std::vector<char> pattern(name.begin(), name.end());
        pattern.push_back('\0');
        const std::lock_guard lock(temporariesGuard());
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        created = fd >= 0;
        if (!created) return;
        name.assign(pattern.data());
        ::flock(fd, LOCK_EX);
        temporariesBeingWritten().insert(name);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!created) return;
        if (fd >= 0) ::close(fd);
        if (!committed) ::unlink(name.c_str());
        const std::lock_guard lock(temporariesGuard());
        temporariesBeingWritten().erase(name);
    }

    bool opened() const { return fd >= 0; }

    bool writeAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

    bool commitAs(const std::string& target) {
        if (!finish()) return false;
        const int closing = ::close(fd);
        fd = -1;
        if (closing != 0 || ::rename(name.c_str(), target.c_str()) != 0) return false;
        committed = true;
        syncFolder();
        return true;
    }

    // Gives the temporary the target's name only where no file has it; `taken` tells a target that
    // was there from a failure. The temporary stays locked until it has its name, since another copy
    // of the game writing the same file would otherwise take it for a leftover and remove it.
    bool commitAsNew(const std::string& target, bool& taken) {
        taken = false;
        if (!finish()) return false;
        if (::renameat2(AT_FDCWD, name.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
            if (errno != EINVAL && errno != ENOSYS) {
                taken = errno == EEXIST;
                return false;
            }
            // A file system that cannot rename without replacing can still link without replacing.
            if (::link(name.c_str(), target.c_str()) != 0) {
                taken = errno == EEXIST;
                return false;
            }
            ::unlink(name.c_str());
        }
        committed = true;
        ::close(fd);
        fd = -1;
        syncFolder();
        return true;
    }

  private:
    // The whole file on disk, with the usual permissions (mkostemp makes it private).
    bool finish() {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return ::fchmod(fd, 0666 & ~mask) == 0 && ::fsync(fd) == 0;
    }

    // The rename lives in the folder: until the folder reaches the disk, a power cut may bring back
    // the old file, or none. The file itself is whole by then, so a failure here fails nothing.
    void syncFolder() const {
        const auto slash = name.rfind('/');
        const std::string folder = slash == std::string::npos ? "." : name.substr(0, slash + 1);
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd < 0) return;
        ::fsync(folderFd);
        ::close(folderFd);
    }

    std::string name;
    int fd = -1;
    bool created = false;
    bool committed = false;
};

}  // namespace

std::string readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Failure(failure_text::cannotOpenFile(path));
    struct stat info {};
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    bool tooLarge = ok && static_cast<std::uintmax_t>(info.st_size) > kLargestFileBytes;
    char buffer[65536];
    while (ok && !tooLarge) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        // A file that grows while it is read is held to the same bound.
        tooLarge = bytes.size() > kLargestFileBytes;
    }
    ::close(fd);
    if (!ok) throw Failure(failure_text::cannotOpenFile(path));
    if (tooLarge) throw Failure(failure_text::fileTooLarge(path));
    return bytes;
}

void writeWholeFileAtomically(const std::string& path, std::string_view bytes) {
    const Place target = placeOf(path);
    removeLeftoverTemporaries(target);
    TemporaryFile temporary(target);
    if (!temporary.opened() || !temporary.writeAll(bytes) || !temporary.commitAs(path)) {
        throw Failure(failure_text::cannotCreateFile(path));
    }
}

void writeWholeFileIfChanged(const std::string& path, std::string_view bytes,
                             std::optional<std::string>& known) {
    struct stat held {};
    if (known == bytes && ::stat(path.c_str(), &held) == 0 && S_ISREG(held.st_mode)) return;
    writeWholeFileAtomically(path, bytes);
    known = std::string(bytes);
}

bool writeNewFileAtomically(const std::string& path, std::string_view bytes) {
    const Place target = placeOf(path);
    removeLeftoverTemporaries(target);
    TemporaryFile temporary(target);
    bool taken = false;
    if (temporary.opened() && temporary.writeAll(bytes) && temporary.commitAsNew(path, taken)) return true;
    if (taken) return false;
    throw Failure(failure_text::cannotCreateFile(path));
}

}  // namespace mrv
