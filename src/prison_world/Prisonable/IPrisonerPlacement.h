#pragma once
// What the admission asks of the prison: how many places it can fill, and to place a prisoner.

namespace Game::Visitors::Detainable {
class Prisoner;
}

namespace Game::GameWorld::Prisonable {

class IPrisonerPlacement {
public:
    virtual ~IPrisonerPlacement() = default;
    virtual int GetFreePlaces() const = 0;
    virtual bool TryAddPrisoner(Visitors::Detainable::Prisoner& prisoner) = 0;
};

} // namespace Game::GameWorld::Prisonable
