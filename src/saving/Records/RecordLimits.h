#pragma once
// Bounds on the values of a loaded record, so a damaged or hand-edited file can never make the state
// objects overflow or divide by nothing.
//
// Supports: counts (visitors, prisoners) clamped into 0..MaxCount, levels into 0..MaxLevel, non-finite
// doubles and negative timer seconds set to 0, file times outside the calendar set to 0 ("not set"),
// money clamped into 0..the largest double and reputation into the finite range whatever the order
// (each logged with its value), the other changes counted in one line.
// Does not support: telling a damaged value from a deliberate one inside the bounds.

#include "saving/Records/GameInfoStateData.h"

namespace Vorn::Saving {

struct RecordLimits {
    static constexpr std::int32_t MaxCount = 1'000'000;                      // far above any prison's places
    static constexpr std::int32_t MaxLevel = 100'000;                        // far above any configured level
    static constexpr std::int64_t MaxFileTime = 2'650'467'743'999'999'999LL; // 9999-12-31 as a file time

    // Returns the number of values changed.
    static int Apply(Game::Core::Data::GameInfoStateData& data);
};

} // namespace Vorn::Saving
