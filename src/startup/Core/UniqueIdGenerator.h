#pragma once
// One id counter for the whole process, shared by every generator; saved as SystemInfo.LastUniqueId.

#include <cstdint>

namespace Vorn {

class UniqueIdGenerator {
public:
    // 0 (an unsaved counter) starts at 1; any other value, negative too, is taken as it is.
    explicit UniqueIdGenerator(std::int32_t lastUniqueId) {
        LastUniqueId = lastUniqueId == 0 ? 1 : lastUniqueId;
    }

    // The current value, then the counter moves on by one (wrapping like the 32-bit counter it is).
    static std::int32_t GenerateUniqueId() {
        const std::int32_t id = LastUniqueId;
        LastUniqueId = static_cast<std::int32_t>(static_cast<std::uint32_t>(LastUniqueId) + 1u);
        return id;
    }

    static inline std::int32_t LastUniqueId = 0;
};

} // namespace Vorn
