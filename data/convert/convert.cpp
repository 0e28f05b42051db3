/*
 * Turns the UTF-8 text sources into records for the program folder. Each file is split into lines,
 * every line is checked against Windows-1252, and rich text is then escaped to plain ASCII.
 * convertTree holds all converted records in memory and saves them only once the last source has
 * passed.
 */
#include "data/convert/convert.h"

#include "records/codec.h"
#include "records/file_io.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace mrv::text {
namespace {

// The extension is compared in lower case, so "A.RTF" counts too. The lambda takes unsigned char
// because tolower is undefined for negative values.
bool isRichText(std::string_view relativePath) {
    std::string extension = std::filesystem::path(relativePath).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".rtf";
}

// The first character of the line that Windows-1252 cannot hold, for the error message.
std::string firstUnfitCharacter(std::string_view line) {
    // Tries prefixes one character longer each time until one no longer fits. In "ab→" the
    // prefixes of one and two characters fit, so `fitting` ends at 2 and the arrow is returned.
    const std::size_t length = characterCount(line);
    std::size_t fitting = 0;
    while (fitting < length && fitsWindows1252(firstCharacters(line, fitting + 1))) ++fitting;
    // Prefix sizes are in bytes, so their difference spans the whole character even when UTF-8
    // takes several bytes for it.
    const std::size_t start = firstCharacters(line, fitting).size();
    const std::size_t end = firstCharacters(line, fitting + 1).size();
    return std::string(line.substr(start, end - start));
}

std::string escapedForRichText(std::string_view line) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    // ASCII passes through untouched, which keeps the document's own RTF commands working. "é" is
    // the byte E9 and becomes \'e9.
    for (const char c : encodeWindows1252(line)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            escaped += c;
        } else {
            escaped += "\\'";
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

std::vector<std::string> sourceLines(std::string_view utf8) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '\r' && utf8[i] != '\n') continue;
        lines.emplace_back(utf8.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise add an empty line. "a\r\n\nb" gives
        // "a", "" and "b".
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < utf8.size()) lines.emplace_back(utf8.substr(start));
    return lines;
}

LineRecord convertSource(std::string_view relativePath, std::string_view utf8) {
    std::vector<std::string> lines = sourceLines(utf8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (fitsWindows1252(lines[i])) continue;
        throw std::runtime_error(std::string(relativePath) + ", line " + std::to_string(i + 1) + ": \"" +
                                 firstUnfitCharacter(lines[i]) +
                                 "\" cannot be written in Windows-1252 (or the file is not UTF-8)");
    }
    // Escaping comes after the check, since it encodes each line as Windows-1252.
    if (isRichText(relativePath)) {
        for (auto& line : lines) line = escapedForRichText(line);
    }
    return LineRecord(std::move(lines));
}

void convertTree(const std::filesystem::path& sources, const std::filesystem::path& programFolder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<fs::path, LineRecord>> converted;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), sources);
        converted.emplace_back(
            relative, convertSource(relative.generic_string(), readWholeFile(entry.path().string())));
    }
    for (const auto& [relative, record] : converted) {
        const fs::path target = programFolder / relative;
        fs::create_directories(target.parent_path());
        record.save(target.string());
    }
}

}  // namespace mrv::text
