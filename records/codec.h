#pragma once

#include <string>
#include <string_view>

namespace mrv {

// Windows-1252 at the file boundary, UTF-8 inside. Decoding maps every one of the 256 bytes to a code
// point (the five bytes the code page leaves undefined go to the C1 code points of the same value),
// so decode followed by encode gives back any file byte for byte.
std::string decodeWindows1252(std::string_view bytes);

// Characters the code page cannot hold become '?', and so does each broken piece of text that is not
// well-formed UTF-8 (overlong forms included, so none becomes a line break); callers that take typed
// text check first with fitsWindows1252 so that nothing is lost in practice.
std::string encodeWindows1252(std::string_view utf8);

// False for text that is not well-formed UTF-8, too.
bool fitsWindows1252(std::string_view utf8);

// Length in characters, not bytes.
std::size_t characterCount(std::string_view utf8);

// The first `count` characters (all of them when the text is shorter).
std::string firstCharacters(std::string_view utf8, std::size_t count);

// Upper case for the letters of the code page's Latin range ("água" gives "ÁGUA").
std::string upperCase(std::string_view utf8);

// Alphabetical order as a reader expects it: capitals and small letters alike, accented letters beside
// their plain ones ("Água" before "Chau"), and only then accents and case apart, so the order is total.
bool alphabeticallyBefore(std::string_view left, std::string_view right);

}  // namespace mrv
