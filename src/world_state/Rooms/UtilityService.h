#pragma once
// Energy and water of the building: what the open rooms use against what the producing rooms make.
// IsEnough(v) tells whether one more consumer of v still fits.

#include "framework/Events/Event.h"
#include "framework/Values/Groups/DoubleValueGroup.h"
#include "framework/Values/Groups/IntValueGroup.h"

#include <memory>

namespace Game::Core::World::Rooms {
class RoomStateCollection;
}

namespace Game::Core::World::Utilities {

class IUtilities {
public:
    virtual ~IUtilities() = default;
    virtual bool IsEnough(int value) const = 0;
};

class UtilityService : public IUtilities {
public:
    ~UtilityService() override = default;
    UtilityService(const UtilityService&) = delete;
    UtilityService& operator=(const UtilityService&) = delete;

    Vorn::Common::Values::Groups::DoubleValueGroup& Generation() { return _generation; }
    Vorn::Common::Values::Groups::IntValueGroup& Costs() { return _costs; }
    // (current costs, current generation) whenever either changes.
    Vorn::Sink<int, double>& Changed() { return _changed; }
    bool IsEnough(int value) const override { return _generation.Value() >= value + _costs.Value(); }

protected:
    enum class Kind { Energy, Water };
    UtilityService(Rooms::RoomStateCollection& rooms, Kind kind);

private:
    Vorn::Event<int, double> _changed;
    Vorn::Common::Values::Groups::DoubleValueGroup _generation;
    Vorn::Common::Values::Groups::IntValueGroup _costs;
    Vorn::ScopedConnection _generationConnection;
    Vorn::ScopedConnection _costsConnection;
};

class BuildingEnergy final : public UtilityService {
public:
    explicit BuildingEnergy(Rooms::RoomStateCollection& rooms) : UtilityService(rooms, Kind::Energy) {}
};

class BuildingWater final : public UtilityService {
public:
    explicit BuildingWater(Rooms::RoomStateCollection& rooms) : UtilityService(rooms, Kind::Water) {}
};

} // namespace Game::Core::World::Utilities
