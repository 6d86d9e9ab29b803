#pragma once
// IFixedRunSystem: one entry of the update dispatch's fixed-step list (see GlobalUpdate).

namespace Vorn::Update {

class IFixedRunSystem {
public:
    virtual ~IFixedRunSystem() = default;
    virtual void OnFixedRun() = 0;
};

} // namespace Vorn::Update
