#pragma once
// SurviveSceneChange: marks its object, when created, to survive scene changes.
//
// Supports: the mark on the root of the object's hierarchy (the whole hierarchy survives).
// Does not support: undoing the mark.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Vorn::Update {

class SurviveSceneChange : public Engine::Behaviour {
protected:
    void Awake() override { GetGameObject().MarkSurviveSceneChange(); }
};

} // namespace Vorn::Update
