/*
 * Rarity tiers numbered upward from Common to Mythical, so comparing values orders them.
 */
#pragma once

#include <cstdint>

namespace Vorn::Common {

enum class RareType : std::int32_t {
    Null = 0,
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Mythical = 6
};

} // namespace Vorn::Common
