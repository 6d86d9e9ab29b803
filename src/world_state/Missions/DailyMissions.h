#pragma once
// Daily missions: a fresh random set each calendar day, kept for the day. The game state does not
// make them yet (their record is not in the save tree); the state is here for when it does.

#include "engine/time/Clock.h"
#include "framework/Collections/ItemCollection.h"
#include "framework/Events/Event.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Missions/Goals.h"
#include "world_state/Missions/MissionConfig.h"

#include <memory>
#include <vector>

namespace Game::Core::World::Missions {

class DailyMissionState {
public:
    DailyMissionState() = default;
    explicit DailyMissionState(const Data::DailyMissionStateData& record);
    ~DailyMissionState();
    DailyMissionState(const DailyMissionState&) = delete;
    DailyMissionState& operator=(const DailyMissionState&) = delete;

    Vorn::Sink<double, double>& ProgressChanged() { return _progressChanged; }
    Vorn::Sink<>& Collected() { return _collected; }
    Vorn::Sink<>& Completed() { return _completed; }
    bool IsEmpty() const { return _isEmpty; }
    bool IsCollected() const { return _isCollected; }
    bool IsCompleted() const { return _isCompleted; }
    const Data::MissionConfig* Config() const { return _config; }
    double Progress() const { return _goal->Progress(); }
    double TargetProgress() const { return _goal->TargetProgress(); }

    void Set(const Data::MissionConfig& config, bool isNew);
    void Collect();
    std::string GetDescription() const { return _goal->GetDescription(); }
    std::string ProgressToString() const { return _goal->ProgressToString(); }
    Data::DailyMissionStateData GetStateData() const;

private:
    void OnProgressChanged(double progress, double target);

    Vorn::Event<double, double> _progressChanged;
    Vorn::Event<> _collected;
    Vorn::Event<> _completed;
    bool _isEmpty = true;
    bool _isCollected = false;
    bool _isCompleted = false;
    double _savedProgress = 0;
    const Data::MissionConfig* _config = nullptr;
    std::unique_ptr<Goals::IGoal> _goal = std::make_unique<Goals::EmptyGoal>();
    Vorn::ScopedConnection _goalConnection;
};

class DailyMissionStateCollection final : public Vorn::ItemCollection<DailyMissionState> {
public:
    // lastUpdateDate: file time of the day the saved set was made.
    DailyMissionStateCollection(std::int64_t lastUpdateDate,
                                const std::vector<Data::DailyMissionStateData>& records,
                                const Data::DailyMissionGroupConfig& config);

    const Data::DailyMissionGroupConfig& Config() const { return _config; }
    Engine::DateTime LastUpdateDate() const { return _lastUpdateDate; }
    Data::DailyMissionStateCollectionData GetStateData() const;

private:
    void MakeNewSet();

    const Data::DailyMissionGroupConfig& _config;
    std::vector<const Data::MissionConfig*> _order; // the day's shuffled order
    Engine::DateTime _lastUpdateDate;
};

} // namespace Game::Core::World::Missions
