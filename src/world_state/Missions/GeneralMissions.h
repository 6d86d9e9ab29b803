#pragma once
// General missions: four groups, each working through its missions one at a time in id order.
//   IRewardAccrual                the reward path (the rewards layer registers the game's one)
//   GeneralMissionState           the group's one mission object, reused for each mission
//   GeneralMissionStateGroup      the queue of a group's missions
//   GeneralMissionStateCollection groups 1 to 4; MissionStateCollection holds it

#include "framework/Collections/ItemCollection.h"
#include "framework/Events/Event.h"
#include "saving/Records/WorldRecords.h"
#include "world_state/Missions/Goals.h"
#include "world_state/Missions/MissionConfig.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace Game::Core::World::Missions {

class IRewardAccrual {
public:
    virtual ~IRewardAccrual() = default;
    virtual void Accrue(Purchasing::Reward::RewardType type, int amount) = 0;

    // The registered accrual; without one, rewards go straight to the game's currencies.
    static IRewardAccrual* Current();
    static void SetCurrent(IRewardAccrual* accrual);
    // Through the registered accrual, or straight into the game's currencies without one.
    static void Pay(Purchasing::Reward::RewardType type, int amount);
};

class GeneralMissionState {
public:
    // saved: the group's saved mission; its progress resumes a play-time goal.
    GeneralMissionState(const Data::MissionStateData& saved, Rooms::RoomStateCollection* rooms);
    ~GeneralMissionState();
    GeneralMissionState(const GeneralMissionState&) = delete;
    GeneralMissionState& operator=(const GeneralMissionState&) = delete;

    Vorn::Sink<>& Changed() { return _changed; }
    Vorn::Sink<>& Collected() { return _collected; }
    Vorn::Sink<>& Completed() { return _completed; }
    Vorn::Sink<double, double>& ProgressChanged() { return _progressChanged; }
    bool IsCompleted() const { return _isCompleted; }
    double Progress() const { return _progress; }
    const Data::MissionConfig* Config() const { return _config; }
    const Goals::IGoal& Goal() const { return *_goal; }

    void Set(const Data::MissionConfig& config);
    void SetDefault();
    void Collect();
    std::string GetDescription() const { return _goal->GetDescription(); }
    std::string ProgressToString() const { return _goal->ProgressToString(); }
    // Until a mission is set (or cleared) the saved one is written back as it was loaded, so a
    // snapshot taken before the missions window sets the groups keeps their progress.
    Data::MissionStateData GetStateData() const {
        return _isSet ? Data::MissionStateData{_config ? _config->Id : 0, _goal->Progress()} : _saved;
    }

private:
    void SetIsCompleted(bool value);
    void ReplaceGoal(std::unique_ptr<Goals::IGoal> goal);
    void OnProgressChanged(double progress, double target);

    Vorn::Event<> _changed;
    Vorn::Event<> _collected;
    Vorn::Event<> _completed;
    Vorn::Event<double, double> _progressChanged;
    bool _isCompleted = false;
    double _progress = 0; // saved progress, used to resume a play-time goal
    Data::MissionStateData _saved;
    bool _isSet = false; // Set or SetDefault has run
    const Data::MissionConfig* _config = nullptr;
    std::unique_ptr<Goals::IGoal> _goal;
    Vorn::ScopedConnection _goalConnection;
    Rooms::RoomStateCollection* _rooms;
};

class GeneralMissionStateGroup {
public:
    // configs: the group's missions sorted by id.
    GeneralMissionStateGroup(const Data::GeneralMissionGroupStateData& record,
                             const std::vector<Data::MissionConfig>& configs,
                             Rooms::RoomStateCollection* rooms);
    GeneralMissionStateGroup(const GeneralMissionStateGroup&) = delete;
    GeneralMissionStateGroup& operator=(const GeneralMissionStateGroup&) = delete;

    Vorn::Sink<>& Completed() { return _completed; }
    bool IsCompleted() const { return _isCompleted; }
    int GroupId() const { return _groupId; }
    int MissionId() const { return _missionId; }
    GeneralMissionState& Mission() { return *_mission; }
    const GeneralMissionState& Mission() const { return *_mission; }

    void SetMission();
    Data::GeneralMissionGroupStateData GetStateData() const {
        return {_groupId, _missionId, _mission->GetStateData()};
    }

private:
    void SetIsCompleted(bool value);

    Vorn::Event<> _completed;
    bool _isCompleted = false;
    int _groupId = 0;
    int _missionId = 0;
    std::unique_ptr<GeneralMissionState> _mission;
    std::deque<const Data::MissionConfig*> _missions;
    int _lastMissionId = 0;
    Vorn::ScopedConnection _collectedConnection;
};

class GeneralMissionStateCollection final : public Vorn::ItemCollection<GeneralMissionStateGroup> {
public:
    GeneralMissionStateCollection(const std::vector<Data::GeneralMissionGroupStateData>& groups,
                                  const std::array<std::vector<Data::MissionConfig>, 4>& configs,
                                  Rooms::RoomStateCollection* rooms);
    std::vector<Data::GeneralMissionGroupStateData> GetStateData() const;

private:
    std::array<std::vector<Data::MissionConfig>, 4> _sorted; // the configs the groups point into
};

class MissionStateCollection {
public:
    MissionStateCollection(const std::vector<Data::GeneralMissionGroupStateData>& groups,
                           const std::array<std::vector<Data::MissionConfig>, 4>& configs,
                           Rooms::RoomStateCollection* rooms)
        : _generalMissions(groups, configs, rooms) {}

    GeneralMissionStateCollection& GeneralMissions() { return _generalMissions; }
    std::vector<Data::GeneralMissionGroupStateData> GetStateData() const {
        return _generalMissions.GetStateData();
    }

private:
    GeneralMissionStateCollection _generalMissions;
};

} // namespace Game::Core::World::Missions
