#pragma once
// Save record of any upgradeable unit (room improvement, service place, content piece).

#include <cstdint>

namespace Game::Improved::Data {

struct ImprovedStateData {
    std::int32_t Id = 0;    // the unit's configuration id
    std::int32_t Level = 0; // 0 = not bought

    friend bool operator==(const ImprovedStateData&, const ImprovedStateData&) = default;
};

} // namespace Game::Improved::Data
