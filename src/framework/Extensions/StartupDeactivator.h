#pragma once
// Deactivates its own object when created (objects the designers keep visible while editing).

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace Vorn::Common::Extensions {

class StartupDeactivator final : public Engine::Behaviour {
protected:
    void Awake() override { GetGameObject().SetActive(false); }
};

} // namespace Vorn::Common::Extensions
