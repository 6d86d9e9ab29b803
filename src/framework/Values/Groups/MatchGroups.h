#pragma once
// The combining rules of the value groups. Stateless.
//   AdditionDoubleMatchGroup  sum, 0 for none
//   AverageDoubleMatchGroup   mean; none is an error (std::logic_error "Sequence contains no elements")
//   MultiplicationMatchGroup  1.0 times each value in turn, 1.0 for none
//   AdditionIntMatchGroup     32-bit sum, 0 for none; leaving the range is an error (std::overflow_error)

#include "framework/Values/Groups/IMatchGroup.h"

#include <cstdint>

namespace Vorn::Common::Values::Groups::MatchGroup {

inline constexpr const char* NoElementsMessage = "Sequence contains no elements";

class AdditionDoubleMatchGroup final : public IMatchGroup<double> {
public:
    double Recalculate(const std::vector<IValue<double>*>& collection) const override;
};

class AverageDoubleMatchGroup final : public IMatchGroup<double> {
public:
    double Recalculate(const std::vector<IValue<double>*>& collection) const override;
};

class MultiplicationMatchGroup final : public IMatchGroup<double> {
public:
    double Recalculate(const std::vector<IValue<double>*>& collection) const override;
};

class AdditionIntMatchGroup final : public IMatchGroup<std::int32_t> {
public:
    std::int32_t Recalculate(const std::vector<IValue<std::int32_t>*>& collection) const override;
};

} // namespace Vorn::Common::Values::Groups::MatchGroup
