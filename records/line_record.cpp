/*
 * Keeps a text file as a list of lines and converts between that list and the file's bytes.
 * Loading reads the file whole, checks its line lengths and only then decodes it; saving encodes
 * every line and passes the bytes on to be written atomically. Text set or appended goes through
 * singleLine(), so one element stays one line on disk.
 */
#include "records/line_record.h"

#include "records/codec.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/numbers.h"

#include <algorithm>

namespace mrv {
namespace {

// line() returns a reference, so its answer for a missing line must outlive the call.
const std::string kEmpty;

std::size_t longestLine(std::string_view bytes) {
    std::size_t longest = 0;
    std::size_t start = 0;
    // Runs one step past the end so that a last line without a break is measured too: "ab\r\ncde"
    // gives 3. Lengths are in bytes as they stand on disk, before decoding.
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n') continue;
        longest = std::max(longest, i - start);
        start = i + 1;
    }
    return longest;
}

// A line break inside a value would shift every later line of the file when it is read back.
std::string singleLine(std::string_view text) {
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return line;
}

}  // namespace

LineRecord::LineRecord(std::vector<std::string> lines) : lines_(std::move(lines)) {
    for (auto& line : lines_) line = singleLine(line);
}

void LineRecord::load(const std::string& path) {
    const std::string bytes = readWholeFile(path);
    if (longestLine(bytes) > kLongestLineBytes) throw Failure(failure_text::fileTooLarge(path));
    *this = fromFileBytes(bytes);
}

void LineRecord::save(const std::string& path) const {
    writeWholeFileAtomically(path, toFileBytes());
}

LineRecord LineRecord::fromFileBytes(std::string_view bytes) {
    LineRecord record;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        record.lines_.push_back(decodeWindows1252(bytes.substr(start, i - start)));
        // CR LF counts as one break, and a lone CR or LF as one each: "a\r\n\r\nb" gives "a", ""
        // and "b".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A break at the very end starts no further empty line, so what toFileBytes() writes reads
    // back with the same count.
    if (start < bytes.size()) record.lines_.push_back(decodeWindows1252(bytes.substr(start)));
    return record;
}

std::string LineRecord::toFileBytes() const {
    std::string bytes;
    for (const auto& line : lines_) {
        bytes += encodeWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

const std::string& LineRecord::line(int n) const {
    if (n < 0 || n >= count()) return kEmpty;
    return lines_[static_cast<std::size_t>(n)];
}

void LineRecord::setLine(int n, std::string_view text) {
    if (n < 0 || n >= count()) return;
    lines_[static_cast<std::size_t>(n)] = singleLine(text);
}

std::int32_t LineRecord::number(int n) const {
    return parseNumber(line(n));
}

void LineRecord::setNumber(int n, std::int32_t value) {
    setLine(n, numberText(value));
}

void LineRecord::append(std::string_view text) {
    lines_.push_back(singleLine(text));
}

void LineRecord::addNumber(int n, std::int32_t by) {
    // The number is read first: if that raises, the line keeps its text.
    setNumber(n, add(number(n), by));
}

void LineRecord::removeLine(int n) {
    if (n >= 0 && n < count()) lines_.erase(lines_.begin() + n);
}

void LineRecord::copyFrom(const LineRecord& other) {
    lines_ = other.lines_;
}

void LineRecord::clear() {
    lines_.clear();
}

}  // namespace mrv
