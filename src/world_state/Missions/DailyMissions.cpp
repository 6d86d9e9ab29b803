// Index (grep "\[SECTION\]"):
//   DailyMissionState
//   DailyMissionStateCollection

#include "world_state/Missions/DailyMissions.h"

#include "engine/log/Log.h"
#include "framework/Extensions/ListExtension.h"
#include "world_state/Missions/GeneralMissions.h"

#include <algorithm>
#include <cmath>

namespace Game::Core::World::Missions {

namespace {
// Restores the day's missions from a save or draws a new random set, and follows each mission from
// progress to payout. The collection's constructor compares calendar days, then either rebuilds
// the saved slots or shuffles the configured missions; in both cases Set gives a slot its config
// and goal. The goal's reports pass through OnProgressChanged, which marks completion, and Collect
// pays the reward once. Missions are held by pointer into the group config, so that config must
// outlive the collection and its list must not change.
bool SameDay(Engine::DateTime a, Engine::DateTime b) {
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}
} // namespace

// [SECTION] DailyMissionState

DailyMissionState::DailyMissionState(const Data::DailyMissionStateData& record)
    : _isCollected(record.IsCollected), _isCompleted(record.IsCompleted), _savedProgress(record.Progress) {}

DailyMissionState::~DailyMissionState() {
    _goalConnection.Disconnect();
}

// With isNew false the flags loaded from the record stay, so a mission that was already completed
// does not raise Completed a second time.
void DailyMissionState::Set(const Data::MissionConfig& config, bool isNew) {
    if (isNew) {
        _isCompleted = false;
        _isCollected = false;
        _savedProgress = 0;
    }
    _config = &config;
    _isEmpty = false;
    _goalConnection.Disconnect();
    _goal->Clear();
    if (config.MissionType == Data::MissionType::PlayTime) {
        // Play time resumes in whole seconds: a saved 42.7 starts at 42.
        _goal = std::make_unique<Goals::PlayTimeGoal>(config, std::trunc(_savedProgress));
    } else {
        // This goal stands at 0 of 0, so the direct call to OnProgressChanged below completes the
        // mission at once.
        _goal = std::make_unique<Goals::EmptyGoal>();
    }
    _goalConnection =
        _goal->ProgressChanged().Subscribe([this](double p, double t) { OnProgressChanged(p, t); });
    // The goal took its starting progress before the subscription existed, so the mission reads it
    // here; one resumed at its target completes now.
    OnProgressChanged(_goal->Progress(), _goal->TargetProgress());
}

void DailyMissionState::OnProgressChanged(double progress, double target) {
    progress = std::min(progress, target);
    _progressChanged.Invoke(progress, target);
    if (progress < target) {
        return;
    }
    _goalConnection.Disconnect();
    if (!_isCompleted) {
        _isCompleted = true;
        _completed.Invoke();
    }
}

void DailyMissionState::Collect() {
    if (!_isCompleted || _isCollected || _config == nullptr) {
        return;
    }
    IRewardAccrual::Pay(_config->RewardType, _config->RewardCount);
    _isCollected = true;
    _collected.Invoke();
}

Data::DailyMissionStateData DailyMissionState::GetStateData() const {
    return {_config ? _config->Id : 0, _isCompleted, _isCollected, _goal->Progress(),
            _goal->TargetProgress()};
}

// [SECTION] DailyMissionStateCollection

DailyMissionStateCollection::DailyMissionStateCollection(
    std::int64_t lastUpdateDate, const std::vector<Data::DailyMissionStateData>& records,
    const Data::DailyMissionGroupConfig& config)
    : _config(config), _lastUpdateDate(Engine::Clock::FromFileTime(lastUpdateDate)) {
    // Dates count, not elapsed hours: a set made at 23:50 is replaced when the collection is built
    // at 00:10.
    if (!SameDay(_lastUpdateDate, Engine::Clock::Now())) {
        MakeNewSet();
        return;
    }
    // Every record is matched before a slot is added. If the second of three is unknown,
    // MakeNewSet still starts from an empty collection with key 0.
    std::vector<const Data::MissionConfig*> found;
    for (const auto& record : records) {
        const auto it = std::find_if(config.Missions.begin(), config.Missions.end(),
                                     [&](const auto& m) { return m.Id == record.ConfigId; });
        if (it == config.Missions.end()) {
            Engine::Log::Warning("DailyMissions: saved mission {} is not configured; a new set is made",
                                 record.ConfigId);
            MakeNewSet();
            return;
        }
        found.push_back(&*it);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto* slot = AddItem(static_cast<int>(i), std::make_unique<DailyMissionState>(records[i]));
        slot->Set(*found[i], false);
    }
}

void DailyMissionStateCollection::MakeNewSet() {
    const auto now = Engine::Clock::Now();
    _lastUpdateDate = Engine::DateTime::FromParts(now.Year(), now.Month(), now.Day());
    _order.clear();
    for (const auto& mission : _config.Missions) {
        _order.push_back(&mission);
    }
    Vorn::Common::Extensions::ListExtension::Shuffle(_order);
    // With 3 per day and 2 missions configured, 2 slots are made. Each configured mission is in
    // the order once, so none is drawn twice.
    const int count = std::min<int>(_config.CountPerDay, static_cast<int>(_order.size()));
    for (int k = 0; k < count; ++k) {
        auto* slot = AddItem(k, std::make_unique<DailyMissionState>());
        slot->Set(*_order[k], true);
    }
}

Data::DailyMissionStateCollectionData DailyMissionStateCollection::GetStateData() const {
    Data::DailyMissionStateCollectionData data;
    data.LastUpdateDate = Engine::Clock::ToFileTime(_lastUpdateDate);
    for (const auto& slot : *this) {
        data.Content.push_back(slot.GetStateData());
    }
    return data;
}

} // namespace Game::Core::World::Missions
