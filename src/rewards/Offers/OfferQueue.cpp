/*
 * Shows prompts in turn: Add starts TryNext or queues, TryNext loops until a prompt stays open,
 * and OnClosed resumes it later. While _trying is set, adds and closes coming from inside a
 * prompt's own calls are left to the running loop.
 */
#include "rewards/Offers/OfferQueue.h"

namespace Game::Purchasing::Offers::Common {

void OfferQueue::Add(IOfferMaker* offer) {
    if (offer == nullptr) {
        return;
    }
    // _trying covers the time inside TryMakeOffer, when _current is still null.
    if (_current != nullptr || _trying) {
        _queue.push_back(offer);
        return;
    }
    TryNext(offer);
}

void OfferQueue::TryNext(IOfferMaker* offer) {
    _trying = true;
    while (offer != nullptr) {
        if (offer->TryMakeOffer()) {
            _current = offer;
            _closedAtOnce = false;
            // Connected before Open, or a close raised inside Open would be missed and the queue
            // would stay blocked.
            _closed = offer->Closed().Subscribe([this, offer] {
                if (_current != offer) {
                    return;
                }
                if (_trying) {
                    _closedAtOnce = true; // closed inside its own Open: go on in this loop
                    return;
                }
                OnClosed();
            });
            offer->Open();
            if (!_closedAtOnce) {
                _trying = false;
                return;
            }
            _closed.Disconnect();
            _current = nullptr;
        }
        // If A closed inside Open with B and C queued, B is tried now; if B stays open, C waits
        // for OnClosed.
        offer = nullptr;
        if (!_queue.empty()) {
            offer = _queue.front();
            _queue.pop_front();
        }
    }
    _trying = false;
}

void OfferQueue::OnClosed() {
    _closed.Disconnect();
    _current = nullptr;
    if (_queue.empty()) {
        return;
    }
    IOfferMaker* next = _queue.front();
    _queue.pop_front();
    TryNext(next);
}

} // namespace Game::Purchasing::Offers::Common
