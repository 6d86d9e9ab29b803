#pragma once
// StartingOfferCreator: once the game scene is initialized, queues the start-up prompts in the
// designers' order, one shown at a time.
//
// Supports: an initialized event that already fired (pass null and call Start yourself).
// Does not support: adding prompts after the start.

#include "engine/core/Behaviour.h"
#include "rewards/Offers/OfferQueue.h"

#include <vector>

namespace Game::Purchasing::Offers::Common {

class StartingOfferCreator final : public Engine::Behaviour {
public:
    void Setup(std::vector<IOfferMaker*> queueOffers, Vorn::Sink<>* initialized);
    void StartOffers();
    OfferQueue& Queue() { return _offerQueue; }

protected:
    void OnDestroy() override { _initialized.Disconnect(); }

private:
    std::vector<IOfferMaker*> _queueOffers;
    OfferQueue _offerQueue;
    Vorn::ScopedConnection _initialized;
    bool _started = false;
};

} // namespace Game::Purchasing::Offers::Common
