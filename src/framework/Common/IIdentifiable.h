/*
 * Gives read access to an object's 32-bit id through a common base.
 */
#pragma once

#include <cstdint>

namespace Vorn::Common {

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual std::int32_t Id() const = 0;
};

} // namespace Vorn::Common
