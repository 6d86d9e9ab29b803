#pragma once

#include <vector>

namespace Vorn::Common {

// A list wrapped in a record, for save data and configuration that want an object at the top.
template <class T> struct ListHolder { std::vector<T> Values; };

} // namespace Vorn::Common
