#pragma once
// The scene side of an upgradeable unit: a behaviour that holds the unit's improved state (a room's
// own improvement, a service place, a piece of room content). The holder is bound when its room is
// initialized; until then it holds none.

#include "engine/core/Behaviour.h"
#include "framework/Common/IIdentifiable.h"

namespace Game::Improved {

class ImprovedState;

class IImprovedStateIncludable {
public:
    virtual ~IImprovedStateIncludable() = default;
    virtual ImprovedState* GetImprovedState() const = 0;
    virtual void SetImprovedState(ImprovedState* state) = 0;
};

class ImprovedStateIncludable : public Engine::Behaviour,
                                public IImprovedStateIncludable,
                                public Vorn::Common::IIdentifiable {
public:
    ImprovedState* GetImprovedState() const override { return _improvedState; }
    void SetImprovedState(ImprovedState* state) override { _improvedState = state; }

private:
    ImprovedState* _improvedState = nullptr;
};

} // namespace Game::Improved
