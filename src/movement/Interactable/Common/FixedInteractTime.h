#pragma once
// A fixed interaction time (seconds) for points whose time no upgrade changes (wait spots, beds).

#include "framework/Values/IValue.h"

namespace Game::Interactable::Common {

class FixedInteractTime final : public Vorn::Common::Values::IValue<double> {
public:
    explicit FixedInteractTime(double seconds) : _seconds(seconds) {}
    Vorn::Sink<double>& ValueChanged() override { return _changed; }
    double Value() const override { return _seconds; }

private:
    Vorn::Event<double> _changed; // never fires
    double _seconds;
};

} // namespace Game::Interactable::Common
