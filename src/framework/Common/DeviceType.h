/*
 * Numbers the device kinds as fixed 32-bit values; a zero-initialised field reads as Null.
 */
#pragma once

#include <cstdint>

namespace Vorn::Common {

enum class DeviceType : std::int32_t { Null = 0, PC = 1, Android = 2, IOS = 3 };

} // namespace Vorn::Common
