#pragma once
// A prompt that asks to be shown at start: TryMakeOffer says whether it has something to show now,
// Open shows it, Closed fires when it is done (shown and closed, or nothing to show after all).

#include "framework/Events/Event.h"

namespace Game::Purchasing::Offers::Common {

class IOfferMaker {
public:
    virtual ~IOfferMaker() = default;
    virtual Vorn::Sink<>& Closed() = 0;
    virtual bool TryMakeOffer() = 0;
    virtual void Open() = 0;
};

} // namespace Game::Purchasing::Offers::Common
