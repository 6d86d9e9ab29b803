#pragma once
// ILateRunSystem: one entry of the update dispatch's late list (see GlobalUpdate).

namespace Vorn::Update {

class ILateRunSystem {
public:
    virtual ~ILateRunSystem() = default;
    virtual void OnLateRun() = 0;
};

} // namespace Vorn::Update
