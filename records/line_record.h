#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// One text file held in memory as numbered lines. Reading past the end gives "", writing past the
// end changes nothing: a record never grows by writing, only by loading or appending whole lines.
// Lines are UTF-8 in memory and Windows-1252 on disk.
class LineRecord {
  public:
    LineRecord() = default;
    explicit LineRecord(std::vector<std::string> lines);

    // No line the game writes comes near this; a file with a longer one is refused.
    static constexpr std::size_t kLongestLineBytes = 64u << 10;

    // Replaces every line with those of the file; on failure the record is left as it was.
    void load(const std::string& path);
    // Writes every line followed by CR LF, atomically.
    void save(const std::string& path) const;

    static LineRecord fromFileBytes(std::string_view bytes);
    std::string toFileBytes() const;

    const std::string& line(int n) const;
    void setLine(int n, std::string_view text);
    // Raises the number failure when the line does not hold an integer.
    std::int32_t number(int n) const;
    void setNumber(int n, std::int32_t value);
    // Adds `by` to the number in line n, wrapping as all the game's arithmetic does.
    void addNumber(int n, std::int32_t by);

    void append(std::string_view text);
    // Removes a line, moving the later ones up; a line past the end is no line to remove.
    void removeLine(int n);
    void copyFrom(const LineRecord& other);
    void clear();

    int count() const { return static_cast<int>(lines_.size()); }
    const std::vector<std::string>& lines() const { return lines_; }

    bool operator==(const LineRecord&) const = default;

  private:
    std::vector<std::string> lines_;
};

}  // namespace mrv
