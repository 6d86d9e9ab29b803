/*
 * Instantiates FollowerBooster once per value type, matching the header's extern declarations.
 */
#include "framework/Boosters/FollowerBooster.h"

namespace Vorn::Boosters {

template class FollowerBooster<double>;
template class FollowerBooster<std::int32_t>;

} // namespace Vorn::Boosters
