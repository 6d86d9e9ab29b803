#pragma once
// The money effect played where money is made (a manager's pay); the money particle implements it.

namespace Game::GameWorld::Managers {

class IMoneyEffect {
public:
    virtual ~IMoneyEffect() = default;
    virtual void Play() = 0;
};

} // namespace Game::GameWorld::Managers
