/*
 * Fixed 32-bit values for gender, with zero kept for Null.
 */
#pragma once

#include <cstdint>

namespace Vorn::Common {

enum class GenderType : std::int32_t { Null = 0, Male = 1, Female = 2 };

} // namespace Vorn::Common
