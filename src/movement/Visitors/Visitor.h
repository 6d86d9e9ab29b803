#pragma once
// Visitor: every walking person of the prison world (prisoners and guards).
//
// Lives on a figure's root object beside its VisitorMovement and NavMeshAgent. Visitors come from the
// object pool (VisitorCreator, PrisonerCreator) or are placed in the scene (guards); Destroy stops the
// walk and gives a pooled visitor back (a placed one is destroyed).

#include "engine/core/Behaviour.h"
#include "movement/Visitors/VisitorInfo.h"

#include <memory>

namespace Game::Visitors::Common {

class VisitorMovement;

class Visitor : public Engine::Behaviour {
public:
    int Id() const { return _id; }
    void SetId(int id) { _id = id; }
    int GenderType() const { return _genderType; }
    void SetGenderType(int genderType) { _genderType = genderType; }

    VisitorMovement& Movement();
    // Kept for the object's whole life, also across reuse from the pool.
    VisitorInfo& Info() { return *_info; }
    void SetInfo(std::unique_ptr<VisitorInfo> info) { _info = std::move(info); }

    void Destroy();

protected:
    void Awake() override;

private:
    int _id = 0;
    int _genderType = 0;
    VisitorMovement* _movement = nullptr;
    std::unique_ptr<VisitorInfo> _info = std::make_unique<VisitorInfo>();
};

} // namespace Game::Visitors::Common
