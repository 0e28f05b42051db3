#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// Numbers in the game are signed 32-bit and written as plain decimal. Arithmetic wraps to 32 bits
// as the platform the game was balanced on did, instead of overflowing into undefined behaviour.

// Accepts an optional '-' followed by decimal digits whose value fits in 32 bits; anything else
// (the empty text included) raises the number failure naming the text.
std::int32_t parseNumber(std::string_view text);
// The same number, or none where parseNumber would raise.
std::optional<std::int32_t> numberIn(std::string_view text);

std::string numberText(std::int32_t value);

std::int32_t wrapped(std::int64_t value);

inline std::int32_t add(std::int32_t a, std::int32_t b) {
    return wrapped(std::int64_t{a} + b);
}
inline std::int32_t subtract(std::int32_t a, std::int32_t b) {
    return wrapped(std::int64_t{a} - b);
}
inline std::int32_t multiply(std::int32_t a, std::int32_t b) {
    return wrapped(std::int64_t{a} * b);
}

// Truncates toward zero; a zero divisor raises a failure instead of crashing.
std::int32_t divide(std::int32_t dividend, std::int32_t divisor);
std::int32_t remainder(std::int32_t dividend, std::int32_t divisor);

}  // namespace mrv
