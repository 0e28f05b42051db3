/*
 * Pins the text and number conversions that the records rest on. Text is UTF-8 in memory and
 * Windows-1252 in files, so the first tests go through every byte value, characters outside the
 * code page and malformed UTF-8. The next ones check that case, length and sorting work on
 * characters and not on bytes. The last ones cover 32-bit integers: parsing refuses what does not
 * fit, while arithmetic wraps, and division by zero throws Failure.
 */
#include "records/codec.h"
#include "records/failure.h"
#include "records/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace mrv {
namespace {

TEST(Windows1252, EveryByteDecodesAndEncodesBack) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. Byte 0 is included, so the text functions must not stop at a null character.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string text = decodeWindows1252(all);
    EXPECT_TRUE(fitsWindows1252(text));
    EXPECT_EQ(encodeWindows1252(text), all);
    // Counts characters: the upper half of the code page takes two or three bytes each in UTF-8,
    // so the byte length is well above 256.
    EXPECT_EQ(characterCount(text), 256u);
}

// Bytes such as 0x81 and 0x9D have no character in the code page. They decode to the control
// character of the same number, U+0081 as C2 81, which is what lets every byte survive the round
// trip.
TEST(Windows1252, MapsTheHighHalfAsTheCodePageDoes) {
    const std::pair<char, const char*> cases[] = {
        {'\x80', "€"}, {'\x8A', "Š"}, {'\x99', "™"}, {'\x9F', "Ÿ"},        {'\xC1', "Á"},
        {'\xE3', "ã"}, {'\xE7', "ç"}, {'\xFF', "ÿ"}, {'\x81', "\xC2\x81"}, {'\x9D', "\xC2\x9D"},
    };
    for (const auto& [byte, utf8] : cases) {
        // Going through unsigned char prints 0x80 as 128 where a signed char would print -128.
        EXPECT_EQ(decodeWindows1252(std::string(1, byte)), utf8) << int(static_cast<unsigned char>(byte));
    }
}

TEST(Windows1252, TextTheCodePageCannotHoldIsRefusedOrMarked) {
    const std::pair<const char*, bool> cases[] = {
        {"Cafuné", true}, {"Ω", false}, {"日本", false}, {"ok 😀", false}, {"\xFF\xFE", false},
    };
    for (const auto& [text, fits] : cases) EXPECT_EQ(fitsWindows1252(text), fits) << text;
    // A well-formed character that does not fit becomes one mark, although Ω is two bytes long.
    // Malformed input is marked byte by byte instead.
    EXPECT_EQ(encodeWindows1252("aΩb"), "a?b");
}

struct BrokenTextCase {
    const char* what;
    std::string text;
    std::string saved;
};

TEST(Windows1252, TextThatIsNotUtf8IsRefusedAndSavedAsQuestionMarks) {
    const BrokenTextCase cases[] = {
        {"overlong line feed", "a\xC0\x8Az", "a??z"},
        {"overlong carriage return", "a\xC0\x8Dz", "a??z"},
        {"overlong line feed in three bytes", "a\xE0\x80\x8Az", "a???z"},
        {"overlong line feed in four bytes", "a\xF0\x80\x80\x8Az", "a????z"},
        {"overlong é", "a\xE0\x83\xA9z", "a???z"},
        {"surrogate", "a\xED\xA0\x80z", "a???z"},
        {"past U+10FFFF", "a\xF4\x90\x80\x80z", "a????z"},
        {"lead byte of no sequence", "a\xF8\x88\x80\x80\x80z", "a?????z"},
        {"stray continuation byte", "a\x80z", "a?z"},
        {"cut short before a letter", "a\xC3z", "a?z"},
        {"cut short at the end", "a\xE2\x82", "a?"},
    };
    for (const auto& [what, text, saved] : cases) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(fitsWindows1252(text));
        EXPECT_EQ(encodeWindows1252(text), saved);
    }
}

TEST(Characters, UpperCaseAndFirstLettersWorkOnCharacters) {
    // Two characters of "Água" are three bytes, so cutting by bytes would drop the "g".
    EXPECT_EQ(upperCase(firstCharacters("Água", 2)), "ÁG");
    EXPECT_EQ(upperCase(firstCharacters("Cheia", 2)), "CH");
    EXPECT_EQ(upperCase(firstCharacters("Inverno", 1)), "I");
    // In Windows-1252 a small accented letter lies 0x20 above its capital, but the same step would
    // turn ÷ (F7) into × (D7) and ÿ (FF) into ß (DF). Both have to stay unchanged.
    EXPECT_EQ(upperCase("ãéíõúçÿ÷"), "ÃÉÍÕÚÇÿ÷");
    EXPECT_EQ(firstCharacters("é", 5), "é");
    EXPECT_EQ(characterCount("Verão"), 5u);
}

TEST(Characters, AlphabeticalOrderIgnoresCaseAndAccentsBeforeItMinds) {
    // In "Ação" and "acção" the third letters decide, a before c, once case and accents are set
    // aside. "AB" and "ab" are equal by that measure, so case breaks the tie and the capitals come
    // first.
    const std::pair<const char*, const char*> ordered[] = {
        {"Água", "Chau"},  {"abacate", "Abelha"}, {"Olá", "olhe"}, {"Ótimo", "ovo"},
        {"Ação", "acção"}, {"AB", "ab"},          {"é", "f"},      {"Zé", "zebra"},
    };
    for (const auto& [first, second] : ordered) {
        EXPECT_TRUE(alphabeticallyBefore(first, second)) << first << " < " << second;
        EXPECT_FALSE(alphabeticallyBefore(second, first)) << second << " > " << first;
    }
    // A text is not before itself, which sorting with this comparison requires.
    EXPECT_FALSE(alphabeticallyBefore("Oi", "Oi"));
}

struct ParseCase {
    const char* text;
    std::optional<std::int32_t> value;
};

// The whole text has to be an optional minus and decimal digits, with no sign, space or letter
// besides. Leading zeros do not mean octal, so "007" is 7. One step past either limit is refused
// rather than wrapped: 2147483647 parses and 2147483648 does not.
TEST(Numbers, ParseAcceptsPlainSigned32BitDecimalOnly) {
    const ParseCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"--1", std::nullopt},
        {"0x10", std::nullopt},
        {"Imortal", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(parseNumber(c.text), *c.value);
        } else {
            try {
                parseNumber(c.text);
                // Reached only when parseNumber returned instead of throwing.
                ADD_FAILURE() << "parsed";
            } catch (const Failure& failure) {
                EXPECT_EQ(failure.what(), "'" + std::string(c.text) + "' is not a valid integer value");
            }
        }
    }
}

TEST(Numbers, DivisionTruncatesTowardZero) {
    struct Case {
        std::int32_t dividend, divisor, quotient;
    };
    const Case cases[] = {
        {7, 2, 3},    // (7 + 0) div 2
        {-7, 2, -3},  // not -4
        {7, -2, -3}, {-3, 2, -1},
        {1, 816, 0}, {INT_MIN, -1, INT_MIN},  // wraps as the platform did instead of trapping
    };
    for (const auto& c : cases)
        EXPECT_EQ(divide(c.dividend, c.divisor), c.quotient) << c.dividend << "/" << c.divisor;
    // The remainder takes the dividend's sign, matching the truncated quotient: -7 - (-3 * 2) =
    // -1.
    EXPECT_EQ(remainder(-7, 2), -1);
    EXPECT_THROW(divide(1, 0), Failure);
    EXPECT_THROW(remainder(1, 0), Failure);
}

TEST(Numbers, ArithmeticWrapsTo32Bits) {
    EXPECT_EQ(add(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(subtract(INT_MIN, 1), INT_MAX);
    // The product is 2 to the power 32, whose low 32 bits are all zero. Plain signed overflow is
    // undefined in C++, so these sums must go through the functions.
    EXPECT_EQ(multiply(65536, 65536), 0);
    EXPECT_EQ(numberText(INT_MIN), "-2147483648");
}

}  // namespace
}  // namespace mrv
