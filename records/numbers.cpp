/*
 * Turns record text into 32-bit numbers and back, and divides them. Both divisions refuse a zero
 * divisor, then work in 64 bits and bring the result back through wrapped.
 */
#include "records/numbers.h"

#include "records/failure.h"

#include <charconv>
#include <limits>

namespace mrv {

std::optional<std::int32_t> numberIn(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const bool negative = !text.empty() && text.front() == '-';
    const char* digits = negative ? first + 1 : first;
    std::int32_t value = 0;
    // from_chars alone would take a "-" before digits but also stop at the first non-digit.
    if (digits == last || *digits < '0' || *digits > '9') return std::nullopt;
    auto [end, error] = std::from_chars(first, last, value);
    // The second test turns away trailing text: "12a" parses as 12 but stops before the a.
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

std::int32_t parseNumber(std::string_view text) {
    const std::optional<std::int32_t> value = numberIn(text);
    if (!value) throw Failure(failure_text::notAnInteger(text));
    return *value;
}

std::string numberText(std::int32_t value) {
    return std::to_string(value);
}

std::int32_t wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::int32_t divide(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0) throw Failure(failure_text::divisionByZero());
    // Widening matters for -2147483648 / -1: the quotient 2147483648 fits 64 bits and wraps to
    // -2147483648, where a 32-bit division would be undefined.
    return wrapped(std::int64_t{dividend} / divisor);
}

std::int32_t remainder(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0) throw Failure(failure_text::divisionByZero());
    return wrapped(std::int64_t{dividend} % divisor);
}

}  // namespace mrv
