#pragma once
// Two-component values read from configuration texts ("3;4") and random ranges.

#include <cstdint>

namespace Vorn {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vector2&) const = default;
};

struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

} // namespace Vorn
