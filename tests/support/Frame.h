#pragma once
// The one simulated frame every scenario and widget test steps by.

namespace Scenario {

inline constexpr double Frame = 1.0 / 60.0; // seconds

} // namespace Scenario
