/*
 * Holds the start-up prompts until the initialized event fires, then adds them to the queue in
 * list order.
 */
#include "rewards/Offers/StartingOfferCreator.h"

namespace Game::Purchasing::Offers::Common {

void StartingOfferCreator::Setup(std::vector<IOfferMaker*> queueOffers, Vorn::Sink<>* initialized) {
    _queueOffers = std::move(queueOffers);
    if (initialized != nullptr) {
        _initialized = initialized->Subscribe([this] {
            _initialized.Disconnect();
            StartOffers();
        });
    }
}

void StartingOfferCreator::StartOffers() {
    // The event and a direct call can both arrive here; the flag keeps prompts from being queued
    // twice.
    if (_started) {
        return;
    }
    _started = true;
    for (IOfferMaker* offer : _queueOffers) {
        _offerQueue.Add(offer);
    }
}

} // namespace Game::Purchasing::Offers::Common
