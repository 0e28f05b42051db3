#pragma once

#include "records/line_record.h"

#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// A file the game reads in once and writes back at every close, and while a creature lives. A file on
// disk that was never read in (its reading failed, or never came) still holds what the player made, so
// it is never written over; a file that is not there yet is written, and from then on it is the game's.
// Writing what the file already holds writes nothing.
class KeptFile {
  public:
    explicit KeptFile(std::string path) : filePath(std::move(path)) {}

    const std::string& path() const { return filePath; }
    // Raises the failure of LineRecord::load.
    LineRecord load();
    // False when the file was kept as it was.
    bool save(const LineRecord& record);
    // The same for a file that is not a line record: its bytes as they are.
    std::string loadBytes();
    bool saveBytes(std::string_view bytes);
    // True the first time it is asked after a save kept the file as it was: the player is told once.
    bool firstTimeKept();

  private:
    std::string filePath;
    bool read = false;
    bool keptTold = false;
    // What the file holds as the game last read or wrote it.
    std::optional<std::string> known;
};

}  // namespace mrv
