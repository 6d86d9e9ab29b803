#pragma once
// Names of an enumeration's members, for reading them from configuration texts.
//
// An enumeration opts in with a specialization in namespace Vorn::Common:
//     template <> struct EnumTraits<RareType> {
//         static constexpr std::pair<std::string_view, RareType> Names[] = {{"Common", RareType::Common},
//         ...};
//     };

#include <stdexcept>
#include <string_view>
#include <utility>

namespace Vorn::Common {

template <class T> struct EnumTraits; // specialized per enumeration

class Enums {
public:
    // The first member named by the text, the member of value 0 when none is; a missing text
    // throws std::invalid_argument("The value can not is null").
    template <class T> static T GetType(const char* value) {
        if (value == nullptr) {
            throw std::invalid_argument("The value can not is null");
        }
        const std::string_view text(value);
        for (const auto& [name, member] : EnumTraits<T>::Names) {
            if (name == text) {
                return member;
            }
        }
        return static_cast<T>(0);
    }
};

} // namespace Vorn::Common
