#pragma once

#include "records/failure.h"
#include "records/line_record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// What every reader of outside data owes a file written by a stranger: it reads it, or raises the
// game's failure (which the player sees as a message). Anything else is a finding.
namespace mrv::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline LineRecord recordOf(const std::uint8_t* data, std::size_t size) {
    return LineRecord::fromFileBytes(bytesOf(data, size));
}

// Runs a read that may meet a bad line; the failure it may raise is the expected way out.
template <typename Read>
void tolerateFailure(Read&& read) {
    try {
        read();
    } catch (const Failure&) {
    }
}

// A property that must hold whatever the input; breaking it is a finding like a crash.
inline void require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace mrv::fuzz
