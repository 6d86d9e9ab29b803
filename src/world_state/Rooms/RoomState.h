#pragma once
// One room: bought or not (its own improvement level), its service, content, bonus items, building
// timer and derived values. It opens once, when the improvement's level first leaves 0 (after the
// building timer, or any other raise), and never closes.

#include "framework/Events/Event.h"
#include "framework/Timers/TimeTimer.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/BonusContentState.h"
#include "world_state/Rooms/RoomConfig.h"
#include "world_state/Rooms/RoomContentState.h"
#include "world_state/Rooms/RoomMetrics.h"
#include "world_state/Service/ServiceState.h"
#include "world_state/Shared/TimedOpening.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Rooms {

class RoomState {
public:
    RoomState(const Data::RoomStateData& record, const Data::RoomConfig& config);
    ~RoomState();
    RoomState(const RoomState&) = delete;
    RoomState& operator=(const RoomState&) = delete;

    int Id() const { return _config.Id; }
    const Data::RoomConfig& Config() const { return _config; }
    Vorn::Sink<RoomState&, bool>& OpenChanged() { return _openChanged; }
    bool IsOpen() const { return _isOpen; }

    Improved::ImprovedState& Improvement() { return *_improvement; }
    Service::ServiceState& Service() { return *_service; }
    RoomContentState& Content() { return *_content; }
    BonusContent::BonusContentState& BonusContent() { return *_bonusContent; }
    RoomEnergyCosts& EnergyCosts() { return *_energyCosts; }
    RoomWaterCosts& WaterCosts() { return *_waterCosts; }
    Rooms::ImprovedProgress& ImprovedProgress() { return *_improvedProgress; }
    Rooms::RoomMetrics& Metrics() { return *_metrics; }
    Vorn::Time::Timer::TimeTimer& OpenTimer() { return _opening->Timer(); }

    // Starts building a bought room. Ignored (logged) when the room is open or already building,
    // so the level is never raised twice.
    void Build();
    Data::RoomStateData GetStateData() const;

private:
    void SetIsOpen(bool isOpen);
    void OnBuilt();
    void OnImprovementLevelChanged(int level);

    Vorn::Event<RoomState&, bool> _openChanged;
    bool _isOpen = false;
    const Data::RoomConfig& _config;
    std::unique_ptr<Rooms::ImprovedProgress> _improvedProgress;
    std::unique_ptr<Rooms::RoomMetrics> _metrics;
    std::unique_ptr<Improved::ImprovedState> _improvement;
    std::unique_ptr<Service::ServiceState> _service;
    std::unique_ptr<RoomContentState> _content;
    std::unique_ptr<BonusContent::BonusContentState> _bonusContent;
    std::unique_ptr<RoomEnergyCosts> _energyCosts;
    std::unique_ptr<RoomWaterCosts> _waterCosts;
    std::unique_ptr<TimedOpening> _opening;
    Vorn::ScopedConnection _levelConnection;
};

} // namespace Game::Core::World::Rooms
