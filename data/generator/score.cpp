#include "data/generator/score.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrv::data {
namespace {

[[noreturn]] void unreadable(std::string_view token) {
    throw std::invalid_argument("unreadable note token \"" + std::string(token) + "\"");
}

int keyOf(std::string_view pitch, std::string_view token) {
    if (pitch.empty()) unreadable(token);
    if (std::isdigit(static_cast<unsigned char>(pitch.front()))) {
        int key = 0;
        for (char c : pitch) {
            if (!std::isdigit(static_cast<unsigned char>(c))) unreadable(token);
            key = key * 10 + (c - '0');
            if (key > 127) unreadable(token);
        }
        return key;
    }
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
    const char letter = pitch.front();
    if (letter < 'a' || letter > 'g') unreadable(token);
    int key = kSteps[letter - 'a'];
    std::size_t at = 1;
    for (; at < pitch.size() && (pitch[at] == '#' || pitch[at] == 'b'); ++at)
        key += pitch[at] == '#' ? 1 : -1;
    if (at + 1 != pitch.size() || !std::isdigit(static_cast<unsigned char>(pitch[at]))) unreadable(token);
    key += (pitch[at] - '0' + 1) * 12;
    if (key < 0 || key > 127) unreadable(token);
    return key;
}

int lengthOf(std::string_view text, std::string_view token, int ticksPerQuarter) {
    if (text.empty()) unreadable(token);
    int total = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        int length = 0;
        switch (text[at]) {
            case 'w':
                length = ticksPerQuarter * 4;
                break;
            case 'h':
                length = ticksPerQuarter * 2;
                break;
            case 'q':
                length = ticksPerQuarter;
                break;
            case 'e':
                length = ticksPerQuarter / 2;
                break;
            case 's':
                length = ticksPerQuarter / 4;
                break;
            default:
                unreadable(token);
        }
        if (at + 1 < text.size() && text[at + 1] == '.') {
            length += length / 2;
            ++at;
        }
        total += length;
    }
    return total;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace

int appendNotes(Part& part, std::string_view text, int tick, int velocity, int ticksPerQuarter) {
    const auto separates = [](char c) { return c == '|' || std::isspace(static_cast<unsigned char>(c)); };
    int length = ticksPerQuarter;
    std::size_t at = 0;
    while (at < text.size()) {
        if (separates(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !separates(text[end])) ++end;
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const std::size_t colon = token.find(':');
        if (colon != std::string_view::npos)
            length = lengthOf(token.substr(colon + 1), token, ticksPerQuarter);
        const std::string_view pitches = token.substr(0, colon);
        if (pitches != "r") {
            // Legato within the written length, with a breath at the end so repeated keys speak.
            const int sounding = std::max(1, length - ticksPerQuarter / 16);
            for (std::string_view pitch : split(pitches, '+')) {
                part.notes.push_back({tick, sounding, keyOf(pitch, token), velocity});
            }
        }
        tick += length;
    }
    return tick;
}

}  // namespace mrv::data
