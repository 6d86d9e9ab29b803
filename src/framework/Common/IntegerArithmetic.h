#pragma once
// 32- and 64-bit integer arithmetic with the two overflow rules the game's numbers use:
// wrapping (two's complement, like unchecked C#) and checked (an error instead of a wrong sum).
// Signed overflow is undefined in C++, so every wrapping sum or product goes through here.

#include <cstdint>
#include <stdexcept>

namespace Vorn::Common::Arithmetic {

// The message a checked overflow carries.
inline constexpr const char* OverflowMessage = "Arithmetic operation resulted in an overflow.";

inline std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrappingSubtract(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
inline std::int64_t WrappingSubtract(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

// Throws std::overflow_error when the sum leaves the 32-bit range.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) {
    std::int32_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        throw std::overflow_error(OverflowMessage);
    }
    return result;
}

} // namespace Vorn::Common::Arithmetic
