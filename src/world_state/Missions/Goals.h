#pragma once
// Mission goals: what a mission counts and the texts the missions window shows.
//   EmptyGoal          0 of 0: reached at once (every mission kind without a real goal)
//   PlayTimeGoal       seconds of play (ticker time), resumed from the saved progress
//   PurchaseRoomGoal   1 when the room is open
//   UpgradeContentsGoal the level of one content item of a room, reported at set and at every level change,
//   capped at the target
// A goal whose room or item is missing stays at 0 (and logs once); it never completes.

#include "framework/Events/Event.h"
#include "world_state/Missions/MissionConfig.h"

#include <string>
#include <vector>

namespace Game::Core::World::Rooms {
class RoomState;
class RoomStateCollection;
} // namespace Game::Core::World::Rooms
namespace Game::Improved {
class ImprovedState;
}

namespace Game::Core::World::Missions::Goals {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual Vorn::Sink<double, double>& ProgressChanged() = 0; // (progress, target)
    virtual double TargetProgress() const = 0;
    virtual double Progress() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::string ProgressToString() const = 0;
    virtual void Clear() = 0;
};

class GoalBase : public IGoal {
public:
    Vorn::Sink<double, double>& ProgressChanged() override { return _progressChanged; }

protected:
    Vorn::Event<double, double> _progressChanged;
};

class EmptyGoal final : public GoalBase {
public:
    double TargetProgress() const override { return 0; }
    double Progress() const override { return 0; }
    std::string GetDescription() const override { return {}; }
    std::string ProgressToString() const override { return {}; }
    void Clear() override {}
};

class PlayTimeGoal final : public GoalBase {
public:
    PlayTimeGoal(const Data::MissionConfig& config, double progress);
    ~PlayTimeGoal() override;
    double TargetProgress() const override { return _targetProgress; }
    double Progress() const override { return _progress; }
    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    void Clear() override {
        _tickConnection.Disconnect();
        _tickerAppeared.Disconnect();
    }

private:
    void OnTimeTick(float seconds);
    void ConnectTicker();

    const Data::MissionConfig& _config;
    double _targetProgress;
    double _progress = 0; // seconds
    double _tick = 0;     // fraction of a second not yet counted
    Vorn::ScopedConnection _tickConnection;
    Vorn::ScopedConnection _tickerAppeared;
};

class PurchaseRoomGoal final : public GoalBase {
public:
    PurchaseRoomGoal(const Data::MissionConfig& config, Rooms::RoomStateCollection* rooms);
    double TargetProgress() const override { return 1; }
    double Progress() const override { return _progress; }
    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    void Clear() override { _openConnection.Disconnect(); }

private:
    void Reached();

    const Data::MissionConfig& _config;
    double _progress = 0;
    Rooms::RoomState* _roomState = nullptr;
    Vorn::ScopedConnection _openConnection;
};

class UpgradeContentsGoal final : public GoalBase {
public:
    UpgradeContentsGoal(const Data::MissionConfig& config, Rooms::RoomStateCollection* rooms);
    double TargetProgress() const override { return _config.TargetProgress; }
    double Progress() const override { return _progress; }
    std::string GetDescription() const override;
    std::string ProgressToString() const override;
    void Clear() override { _levelConnection.Disconnect(); }
    void OnLevelChanged(int level);

private:
    const Data::MissionConfig& _config;
    double _progress = 0;
    Rooms::RoomState* _roomState = nullptr;
    Improved::ImprovedState* _improvedState = nullptr;
    Vorn::ScopedConnection _levelConnection;
};

// "{0}", "{1}" ... of a format text replaced by the arguments.
std::string FormatText(const std::string& format, const std::vector<std::string>& args);

} // namespace Game::Core::World::Missions::Goals
