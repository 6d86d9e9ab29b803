#pragma once

#include "framework/Common/IntegerArithmetic.h"
#include "framework/Common/Lifetime.h"
#include "framework/Events/Event.h"
#include "framework/Increments/IIncrement.h"
#include "framework/Increments/IUpgradable.h"

#include <cstdint>

namespace Vorn::Common::Increments {

// What every increment shares: it follows an IUpgradable from construction until it is destroyed
// (then it disconnects), recomputes on every level change and fires ValueChanged once, also when
// the value is unchanged.
//
// A change from the followed level L to n is applied as:
//   n <= 0            the level-0 value;
//   L <= 0 < n        the level-1 value, then n - 1 further levels by Advance;
//   n >= L >= 1       n - L further levels by Advance (none when n == L);
//   1 <= n < L        the table value of level n.
// Every curve is given by a base value, an increase and whether it has a zero level (then level n
// is n increases above the base, otherwise n - 1). The derived types give the arithmetic of each
// step.
template <class T> class IncrementBase : public IIncrement<T> {
public:
    Vorn::Sink<T>& ValueChanged() override { return _valueChanged; }
    T Value() const override { return _value; }
    std::int32_t Level() const override { return _level; }

    // Limits a count of affordable upgrades by the levels left: more than are left gives what is
    // left; otherwise the count, but 0 becomes 1 (the shop always offers one).
    std::int32_t LimitCount(std::int32_t count) const {
        const std::int32_t left =
            Vorn::Common::Arithmetic::WrappingSubtract(_upgradable->MaxValue().Value(), _upgradable->Value());
        if (count > left) {
            return left;
        }
        return count == 0 ? 1 : count;
    }

protected:
    IncrementBase(Vorn::Common::Upgrade::IUpgradable& upgradable, T baseValue, T increase, bool hasZeroLevel)
        : _baseValue(baseValue), _increase(increase), _hasZeroLevel(hasZeroLevel), _upgradable(&upgradable) {}

    // How many increases above the base level `level` >= 1 is.
    std::int32_t IncreasesAt(std::int32_t level) const { return _hasZeroLevel ? level : level - 1; }

    // Called last by each (final) derived constructor, once its fields are set: takes the current
    // level without firing (nobody can listen yet) and starts following.
    void StartFollowing() {
        SetTableValue(0);
        _level = 0;
        MoveTo(_upgradable->Value());
        _connection = _upgradable->ValueChanged().Subscribe(_lifetime.Guard([this](std::int32_t level) {
            MoveTo(level);
            _valueChanged.Invoke(_value);
        }));
    }

    // The table value of a level (level <= 0 is the level-0 row); also resets the uncapped value.
    virtual void SetTableValue(std::int32_t level) = 0;
    // The level-1 value (and uncapped value).
    virtual void SetLevelOneValue() = 0;
    // k > 0 further levels from the current value.
    virtual void Advance(std::int32_t k) = 0;

    const T _baseValue;
    const T _increase;
    const bool _hasZeroLevel;
    T _value{};
    std::int32_t _level = 0;
    Vorn::Common::Upgrade::IUpgradable* _upgradable;

private:
    void MoveTo(std::int32_t level) {
        if (level <= 0) {
            SetTableValue(level);
        } else if (_level <= 0) {
            SetLevelOneValue();
            if (level > 1) {
                Advance(level - 1);
            }
        } else if (level > _level) {
            Advance(level - _level);
        } else if (level < _level) {
            SetTableValue(level);
        }
        _level = level;
    }

    Vorn::Event<T> _valueChanged;
    Vorn::ScopedConnection _connection;
    Vorn::Common::Lifetime _lifetime;
};

} // namespace Vorn::Common::Increments
