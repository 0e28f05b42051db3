#include "records/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "records/failure.h"

namespace mrv {
namespace {

// Closes a descriptor and removes the temporary file unless the write was committed.
class TemporaryFile {
  public:
    explicit TemporaryFile(const std::string& target) : name(target + ".XXXXXX") {
        std::vector<char> pattern(name.begin(), name.end());
        pattern.push_back('\0');
        fd = ::mkstemp(pattern.data());
        name.assign(pattern.data());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!committed) ::unlink(name.c_str());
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
        // mkstemp makes the file private; a saved game file gets the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) return false;
        const int closing = ::close(fd);
        fd = -1;
        if (closing != 0 || ::rename(name.c_str(), target.c_str()) != 0) return false;
        committed = true;
        return true;
    }

  private:
    std::string name;
    int fd = -1;
    bool committed = false;
};

}  // namespace

std::string readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw Failure(failure_text::cannotOpenFile(path));
    struct stat info {};
    std::string bytes;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (!ok) throw Failure(failure_text::cannotOpenFile(path));
    return bytes;
}

void writeWholeFileAtomically(const std::string& path, std::string_view bytes) {
    TemporaryFile temporary(path);
    if (!temporary.opened() || !temporary.writeAll(bytes) || !temporary.commitAs(path)) {
        throw Failure(failure_text::cannotCreateFile(path));
    }
}

}  // namespace mrv
