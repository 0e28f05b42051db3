#include "records/batch_file.h"

#include "records/data_path.h"

#include <algorithm>
#include <optional>

namespace mrv::batch {
namespace {

constexpr std::string_view kBlanks = " \t";
// Outside quotes the interpreter splits a line at these or takes them for its operators.
constexpr std::string_view kNeedQuotes = " &()[]{}^=;!'+,`~";
constexpr std::string_view kOperators = "&|<>^";
// Characters no file name may hold on the desktop the files were made on.
constexpr std::string_view kForbiddenInNames = "<>:\"/\\|?*";
constexpr std::size_t kLongestName = 255;

bool contains(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return lower;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A percent sign starts a variable in a batch file; "%%" is the one that prints itself.
std::string doublePercents(std::string_view text) {
    std::string doubled;
    for (const char c : text) {
        doubled += c;
        if (c == '%') doubled += '%';
    }
    return doubled;
}

// "%%" back to "%"; nothing when a lone percent sign would have named a variable.
std::optional<std::string> singlePercents(std::string_view text) {
    std::string single;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 1 >= text.size() || text[i + 1] != '%') return std::nullopt;
            ++i;
        }
        single += text[i];
    }
    return single;
}

// What `echo` prints of the text after it, or nothing when the text holds an operator that would run
// something more, or a caret that would join the next line.
std::optional<std::string> printedText(std::string_view text) {
    std::string printed;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '%') {
            if (i + 1 < text.size() && text[i + 1] == '%') ++i;
        } else if (!quoted && c == '^') {
            if (++i >= text.size()) return std::nullopt;
        } else if (!quoted && contains(kOperators, c)) {
            return std::nullopt;
        }
        printed += text[i];
    }
    return printed;
}

bool isEchoSwitch(std::string_view message) {
    const std::string word = lowerCase(trimmed(message));
    return word.empty() || word == "on" || word == "off";
}

// One argument of a command line: a quoted text or a run of characters up to a blank. `rest` moves past
// it. Nothing when the argument is not one the interpreter would pass as it is written.
std::optional<std::string> argument(std::string_view& rest) {
    std::string_view text;
    if (!rest.empty() && rest.front() == '"') {
        const auto close = rest.find('"', 1);
        if (close == std::string_view::npos) return std::nullopt;
        text = rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (!rest.empty() && !contains(kBlanks, rest.front())) return std::nullopt;
    } else {
        text = rest.substr(0, std::min(rest.find_first_of(kBlanks), rest.size()));
        rest.remove_prefix(text.size());
        if (text.empty() || std::any_of(text.begin(), text.end(), [](char c) {
                return c == '"' || contains(kOperators, c) || contains(",;=", c);
            }))
            return std::nullopt;
    }
    const auto next = rest.find_first_not_of(kBlanks);
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);
    return singlePercents(text);
}

std::optional<std::string> knownFolder(std::string_view target) {
    const std::string lower = lowerCase(target);
    for (const std::string_view folder : kFolders) {
        if (lower == ".\\" + std::string(folder) + "\\") return std::string(folder);
    }
    return std::nullopt;
}

std::optional<Move> readMove(std::string_view arguments) {
    const auto fileName = argument(arguments);
    if (!fileName || !isBareFileName(*fileName)) return std::nullopt;
    const auto target = argument(arguments);
    if (!target || !arguments.empty()) return std::nullopt;
    const auto folder = knownFolder(*target);
    if (!folder) return std::nullopt;
    return Move{*fileName, *folder};
}

// The command word of a line and what follows the blank or dot after it.
bool startsWith(std::string_view line, std::string_view command, std::string_view separators,
                std::string_view& rest) {
    if (line.size() < command.size() || lowerCase(line.substr(0, command.size())) != command) return false;
    rest = line.substr(command.size());
    if (rest.empty()) return true;
    if (!contains(separators, rest.front())) return false;
    rest.remove_prefix(1);
    return true;
}

}  // namespace

std::string moveLine(std::string_view fileName, std::string_view folder) {
    std::string name = doublePercents(fileName);
    if (std::any_of(fileName.begin(), fileName.end(), [](char c) { return contains(kNeedQuotes, c); }))
        name = '"' + name + '"';
    return "move " + name + " .\\" + std::string(folder) + "\\";
}

std::string echoLine(std::string_view message) {
    std::string line = isEchoSwitch(message) ? "@echo." : "@echo ";
    bool quoted = false;
    for (const char c : message) {
        if (c == '"') quoted = !quoted;
        if (c == '%') line += '%';
        if (!quoted && contains(kOperators, c)) line += '^';
        line += c;
    }
    return line;
}

bool isBareFileName(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || name == "." || name == "..") return false;
    // The desktop drops trailing dots and blanks, so "..." or "a. " would name something else.
    if (name.back() == '.' || name.back() == ' ') return false;
    if (std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || contains(kForbiddenInNames, c);
        }))
        return false;
    return !namesADevice(name);
}

Reading read(const std::vector<std::string>& lines) {
    Reading reading;
    for (const std::string& line : lines) {
        const std::string_view command = trimmed(line);
        if (command.empty()) continue;
        std::string_view rest;
        const bool echo = startsWith(command, "@echo", " .", rest) || startsWith(command, "echo", " .", rest);
        if (echo) {
            const bool dotted =
                command.size() > rest.size() && command[command.size() - rest.size() - 1] == '.';
            if (!dotted && !trimmed(rest).empty() && isEchoSwitch(rest)) continue;
            if (const auto message = printedText(rest)) {
                reading.messages.push_back(*message);
                continue;
            }
        } else if (startsWith(command, "move", kBlanks, rest)) {
            const auto next = rest.find_first_not_of(kBlanks);
            if (const auto move =
                    readMove(rest.substr(next == std::string_view::npos ? rest.size() : next))) {
                reading.moves.push_back(*move);
                continue;
            }
        }
        reading.skipped.push_back(line);
    }
    return reading;
}

}  // namespace mrv::batch
