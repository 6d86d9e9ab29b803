#pragma once
// The three roles a scene component takes in the game scene's start-up.

namespace Vorn::Initialization {

class IInitiation {
public:
    virtual ~IInitiation() = default;
    virtual void Init() = 0;
};

class IThreadInitiation {
public:
    virtual ~IThreadInitiation() = default;
    virtual void Init() = 0;
};

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

} // namespace Vorn::Initialization
