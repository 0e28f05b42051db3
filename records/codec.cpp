#include "records/codec.h"

#include <array>
#include <cstdint>
#include <optional>

namespace mrv {
namespace {

// Code points of bytes 0x80..0x9F; undefined bytes keep their own value as a C1 control.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

std::optional<unsigned char> byteOf(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

// Reads one UTF-8 sequence at `pos`. What is not well-formed UTF-8 (a stray continuation byte, a cut
// sequence, an overlong form, a surrogate, a code point past U+10FFFF) reads as U+FFFD, one for each
// broken piece, as Unicode recommends. The code page cannot hold U+FFFD, so such text is refused by
// fitsWindows1252 and saved as '?': never as the character an overlong form spells, which may be a
// line break that would split a line of the file in two.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    int extra = 0;
    // The range of the second byte is narrower after some leads: that is what rules out overlong
    // forms, surrogates and code points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (pos >= s.size()) return kReplacement;
        const auto next = static_cast<unsigned char>(s[pos]);
        if (next < low || next > high) return kReplacement;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
        low = 0x80;
        high = 0xBF;
    }
    return cp;
}

}  // namespace

std::string decodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) appendUtf8(out, codePointOf(static_cast<unsigned char>(c)));
    return out;
}

std::string encodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        out += static_cast<char>(byteOf(nextCodePoint(utf8, pos)).value_or('?'));
    }
    return out;
}

bool fitsWindows1252(std::string_view utf8) {
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (!byteOf(nextCodePoint(utf8, pos))) return false;
    }
    return true;
}

std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) nextCodePoint(utf8, pos);
    return count;
}

std::string firstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < utf8.size(); ++taken) nextCodePoint(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

namespace {

// The plain capital of each letter of the Latin-1 range from U+00C0 on; 0 where it is not a letter.
constexpr char kPlainLetters[] = "AAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO\0OUUUUYTY";

std::string plainCapitals(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, pos);
        if (cp >= U'a' && cp <= U'z') {
            out += static_cast<char>(cp - 0x20);
        } else if (cp >= 0xC0 && cp <= 0xFF && kPlainLetters[cp - 0xC0] != '\0') {
            out += kPlainLetters[cp - 0xC0];
        } else {
            appendUtf8(out, cp);
        }
    }
    return out;
}

}  // namespace

bool alphabeticallyBefore(std::string_view left, std::string_view right) {
    const std::string plainLeft = plainCapitals(left);
    const std::string plainRight = plainCapitals(right);
    if (plainLeft != plainRight) return plainLeft < plainRight;
    const std::string upperLeft = upperCase(left);
    const std::string upperRight = upperCase(right);
    if (upperLeft != upperRight) return upperLeft < upperRight;
    return left < right;
}

std::string upperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        char32_t cp = nextCodePoint(utf8, pos);
        if (cp == kReplacement) {
            out.append(utf8.substr(start, pos - start));
            continue;
        }
        if ((cp >= U'a' && cp <= U'z') || (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)) cp -= 0x20;
        appendUtf8(out, cp);
    }
    return out;
}

}  // namespace mrv
