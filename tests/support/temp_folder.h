/*
 * Gives a test a directory of its own under the system's temporary folder, with helpers that take
 * names relative to it. The directory lives exactly as long as the object.
 */
#pragma once

#include "records/file_io.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace mrv::testing {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mrv-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer. The path copies the
        // result before that buffer goes away.
        root = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // Taking an error code keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path(const std::string& name) const { return (root / name).string(); }
    void write(const std::string& name, std::string_view bytes) const {
        writeWholeFileAtomically(path(name), bytes);
    }
    std::string read(const std::string& name) const { return readWholeFile(path(name)); }
    std::size_t entryCount() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(root), {}));
    }

  private:
    std::filesystem::path root;
};

}  // namespace mrv::testing
