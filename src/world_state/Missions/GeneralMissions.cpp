// Index (grep "\[SECTION\]"):
//   IRewardAccrual
//   GeneralMissionState
//   GeneralMissionStateGroup
//   Collections

#include "world_state/Missions/GeneralMissions.h"

#include "engine/log/Log.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/RecordMatching.h"

#include <algorithm>

namespace Game::Core::World::Missions {

using Purchasing::Reward::RewardType;

// [SECTION] IRewardAccrual

namespace {
// The pointer is not owned: whoever sets an accrual must keep it alive until another one, or null,
// is set.
IRewardAccrual*& CurrentAccrual() {
    static IRewardAccrual* accrual = nullptr;
    return accrual;
}

// Fallback payment straight into the game's currency. Without a currency instance, or for a
// negative amount, nothing is paid, and reward types other than soft and hard currency are
// ignored.
void AccrueToCurrency(RewardType type, int amount) {
    auto* currency = GameCurrency::Instance();
    if (currency == nullptr || amount < 0) {
        return;
    }
    if (type == RewardType::SoftCurrency) {
        currency->Money().Add(amount);
    } else if (type == RewardType::HardCurrency) {
        currency->Gems().Add(amount);
    }
}
} // namespace

IRewardAccrual* IRewardAccrual::Current() {
    return CurrentAccrual();
}
void IRewardAccrual::SetCurrent(IRewardAccrual* accrual) {
    CurrentAccrual() = accrual;
}

// A set accrual replaces the direct payment rather than adding to it, so a reward goes down one
// route only.
void IRewardAccrual::Pay(RewardType type, int amount) {
    if (auto* accrual = Current()) {
        accrual->Accrue(type, amount);
    } else {
        AccrueToCurrency(type, amount);
    }
}

// [SECTION] GeneralMissionState

GeneralMissionState::GeneralMissionState(const Data::MissionStateData& saved,
                                         Rooms::RoomStateCollection* rooms)
    : _progress(saved.Progress), _saved(saved), _goal(std::make_unique<Goals::EmptyGoal>()), _rooms(rooms) {}

// The subscription captures this, so it is cut before any member goes away.
GeneralMissionState::~GeneralMissionState() {
    _goalConnection.Disconnect();
}

void GeneralMissionState::SetIsCompleted(bool value) {
    if (_isCompleted == value) {
        return;
    }
    _isCompleted = value;
    if (value) {
        _completed.Invoke();
    }
}

// Takes ownership of the new goal but does not subscribe to it; Set does that afterwards, and
// SetDefault leaves the empty goal unobserved.
void GeneralMissionState::ReplaceGoal(std::unique_ptr<Goals::IGoal> goal) {
    // The old goal is detached (and stops following its room or item) before the new one starts.
    _goalConnection.Disconnect();
    if (_goal) {
        _goal->Clear();
    }
    _goal = std::move(goal);
}

// Keeps a pointer to config, which must outlive this state or the next Set. The goal is chosen by
// mission type, and a type without a case gets an empty goal. Completion is reset directly, so no
// event marks the reset.
void GeneralMissionState::Set(const Data::MissionConfig& config) {
    _config = &config;
    _isSet = true;
    _isCompleted = false;
    using Data::MissionType;
    std::unique_ptr<Goals::IGoal> goal;
    switch (config.MissionType) {
    case MissionType::PlayTime:
        // Play time resumes from the saved progress; after a Collect this is 0, so the next
        // mission does not inherit the old time.
        goal = std::make_unique<Goals::PlayTimeGoal>(config, _progress);
        break;
    case MissionType::UpgradeContent:
        goal = std::make_unique<Goals::UpgradeContentsGoal>(config, _rooms);
        break;
    case MissionType::PurchaseRoom:
        goal = std::make_unique<Goals::PurchaseRoomGoal>(config, _rooms);
        break;
    default:
        goal = std::make_unique<Goals::EmptyGoal>();
        break;
    }
    ReplaceGoal(std::move(goal));
    _goalConnection =
        _goal->ProgressChanged().Subscribe([this](double p, double t) { OnProgressChanged(p, t); });
    // The goal may already be met when it is made, for instance by saved play time, so it is
    // checked at once instead of waiting for a change. In that case Completed fires before
    // Changed.
    OnProgressChanged(_goal->Progress(), _goal->TargetProgress());
    _changed.Invoke();
}

void GeneralMissionState::OnProgressChanged(double progress, double target) {
    // Listeners never see more than the target: 130 of 100 is reported as 100 of 100, and still
    // counts as complete.
    progress = std::min(progress, target);
    _progressChanged.Invoke(progress, target);
    if (progress < target) {
        return;
    }
    // Completion is final for this goal: once disconnected, a later drop in its progress cannot
    // reach the state.
    _goalConnection.Disconnect();
    SetIsCompleted(true);
}

void GeneralMissionState::SetDefault() {
    ReplaceGoal(std::make_unique<Goals::EmptyGoal>());
    _isSet = true;
    _isCompleted = false; // the last config stays, so the saved record still names it
    _changed.Invoke();
}

// Does nothing until the mission is complete. The completed flag is not reset here but by Set or
// SetDefault, which the group runs from the Collected event.
void GeneralMissionState::Collect() {
    if (!_isCompleted || _config == nullptr) {
        return;
    }
    IRewardAccrual::Pay(_config->RewardType, _config->RewardCount);
    // Must be zeroed before Collected fires, because the group's handler sets the next mission
    // during that call and may hand this value to its goal.
    _progress = 0;
    _goal->Clear();
    _collected.Invoke();
}

// [SECTION] GeneralMissionStateGroup

GeneralMissionStateGroup::GeneralMissionStateGroup(const Data::GeneralMissionGroupStateData& record,
                                                   const std::vector<Data::MissionConfig>& configs,
                                                   Rooms::RoomStateCollection* rooms)
    : _groupId(record.GroupId), _missionId(record.MissionId == 0 ? 1 : record.MissionId),
      _mission(std::make_unique<GeneralMissionState>(record.Mission, rooms)) {
    // With no configurations the group is complete at once and the saved mission id stays as it
    // was. Completed has no listeners during construction, so later code has to look at the flag.
    if (configs.empty()) {
        SetIsCompleted(true);
        return;
    }
    // Queues the saved mission and those after it: with ids 1 to 5 and a saved id of 3, the queue
    // is 3, 4, 5. The pointers refer to the caller's list, which must not be moved or resized
    // afterwards.
    for (const auto& config : configs) {
        if (config.Id >= _missionId) {
            _missions.push_back(&config);
        }
    }
    // The last entry is taken as the highest id, which holds because the collection sorts the list
    // first.
    _lastMissionId = configs.back().Id;
    if (!_missions.empty()) {
        _collectedConnection = _mission->Collected().Subscribe([this] { SetMission(); });
    } else {
        // Every mission is behind the saved position. One past the last id marks that, so a saved
        // 6 or 9 with a last id of 5 both become 6.
        _missionId = _lastMissionId + 1;
        SetIsCompleted(true);
    }
}

void GeneralMissionStateGroup::SetIsCompleted(bool value) {
    if (_isCompleted == value) {
        return;
    }
    _isCompleted = value;
    if (value) {
        _completed.Invoke();
    }
}

// Moves the group to its next queued mission. It runs on each Collected event; the constructor
// only fills the queue and does not put the first mission in place.
void GeneralMissionStateGroup::SetMission() {
    if (!_missions.empty()) {
        const auto* config = _missions.front();
        _missions.pop_front();
        _missionId = config->Id;
        _mission->Set(*config);
        return;
    }
    _missionId = _lastMissionId + 1;
    // Completed fires while the mission still shows the one just collected; SetDefault empties it
    // afterwards.
    SetIsCompleted(true);
    _mission->SetDefault();
}

// [SECTION] Collections

GeneralMissionStateCollection::GeneralMissionStateCollection(
    const std::vector<Data::GeneralMissionGroupStateData>& groups,
    const std::array<std::vector<Data::MissionConfig>, 4>& configs, Rooms::RoomStateCollection* rooms)
    : _sorted(configs) {
    for (int g = 1; g <= 4; ++g) {
        auto& list = _sorted[g - 1];
        // Sorting comes before the group is made, since the group keeps addresses of these entries
        // and relies on ascending ids.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
        // Groups 1 to 4 are always made. One without a saved record starts from a default record,
        // the first of any duplicates wins, and saved groups with other ids are not taken over.
        Data::GeneralMissionGroupStateData record{};
        for (const auto& saved : groups) {
            if (saved.GroupId == g) {
                record = saved;
                break;
            }
        }
        record.GroupId = g;
        AddItem(g, std::make_unique<GeneralMissionStateGroup>(record, list, rooms));
    }
}

// The order written does not matter for loading, which finds each group by its GroupId.
std::vector<Data::GeneralMissionGroupStateData> GeneralMissionStateCollection::GetStateData() const {
    std::vector<Data::GeneralMissionGroupStateData> list;
    for (const auto& group : *this) {
        list.push_back(group.GetStateData());
    }
    return list;
}

} // namespace Game::Core::World::Missions
