#pragma once
// IRunSystem: one entry of the update dispatch's per-frame list (see GlobalUpdate).

namespace Vorn::Update {

class IRunSystem {
public:
    virtual ~IRunSystem() = default;
    virtual void OnRun() = 0;
};

} // namespace Vorn::Update
