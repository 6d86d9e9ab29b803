#pragma once
// The abbreviated form of the game's numbers: one to three integer digits, two decimals and a name
// (K, M, B, T, then aa, ab, ... zz), e.g. 1234 -> "1.23K", 1.5e12 -> "1.50T".
//
// Supports: int, long and double values of any size and sign. Below 1000 the plain forms write the
// whole part (-5.5 -> "-5"); the form with decimals rounds to them (halves to even) and writes the
// shortest general form ("12.5"). NaN is written "NaN" and infinities "∞" / "-∞".
// Does not support: culture-specific separators (a point is always used).

#include <cstdint>
#include <string>

namespace Vorn::ScientificNotation {

std::string ToScnString(std::int32_t value);
std::string ToScnString(std::int64_t value);
std::string ToScnString(double value);
// digits: decimals kept below 1000 (0 to 15; others are clamped, logged).
std::string ToScnString(double value, int digits);

} // namespace Vorn::ScientificNotation
