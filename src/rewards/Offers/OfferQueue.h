#pragma once
// OfferQueue: the prompts shown at start, one at a time, first in first out. A prompt that cannot be
// made when its turn comes is dropped and the next one tried, so one prompt with nothing to show
// never holds back the rest, and a closed prompt never stays current.
//
// Supports: a prompt that closes inside its own Open (the next one is tried at once), null prompts
// (ignored), prompts destroyed while queued are the owner's business (the queue holds plain pointers:
// the scene's prompts live as long as the scene, and so does the queue).
// Does not support: removing a queued prompt.

#include "rewards/Offers/IOfferMaker.h"

#include <deque>

namespace Game::Purchasing::Offers::Common {

class OfferQueue final {
public:
    OfferQueue() = default;
    OfferQueue(const OfferQueue&) = delete;
    OfferQueue& operator=(const OfferQueue&) = delete;

    void Add(IOfferMaker* offer);
    IOfferMaker* Current() const { return _current; }
    bool IsEmpty() const { return _queue.empty(); }

private:
    // Tries the given prompt and then the queued ones until one opens or none is left.
    void TryNext(IOfferMaker* offer);
    void OnClosed();

    std::deque<IOfferMaker*> _queue;
    IOfferMaker* _current = nullptr;
    Vorn::ScopedConnection _closed;
    bool _trying = false;
    bool _closedAtOnce = false;
};

} // namespace Game::Purchasing::Offers::Common
