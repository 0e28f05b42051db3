#pragma once

#include <cstdint>
#include <ranges>

namespace mrv {

// A number as the Windows file formats the game reads store it, its lowest byte first: the up to four
// bytes of `bytes` (chars, unsigned chars or std::bytes).
template <std::ranges::contiguous_range Bytes>
constexpr std::uint32_t littleEndian(const Bytes& bytes) {
    std::uint32_t value = 0;
    for (auto i = std::ranges::size(bytes); i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(std::ranges::data(bytes)[i]);
    }
    return value;
}

}  // namespace mrv
