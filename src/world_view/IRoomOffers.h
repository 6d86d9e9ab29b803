#pragma once
// IRoomOffers: whether a room not yet bought can be bought right now, so its building site shows
// the green arrow. The drawing asks; the game state (or a test) answers.

namespace Game::WorldView {

class IRoomOffers {
public:
    virtual ~IRoomOffers() = default;
    virtual bool CanBuyNow(int roomId) const = 0;
};

} // namespace Game::WorldView
