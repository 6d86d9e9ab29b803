/*
 * Assembles a room from its configuration and saved record, then opens it when its improvement
 * leaves level 0. The parts are made in order of dependence: units first, then the costs, progress
 * and metrics that read them, then the building timer. A finished timer raises the improvement's
 * level, and the listener on that level opens the room. The destructor takes the parts down so
 * that readers go before what they read.
 */
#include "world_state/Rooms/RoomState.h"

#include <fmt/format.h>

namespace Game::Core::World::Rooms {

RoomState::RoomState(const Data::RoomStateData& record, const Data::RoomConfig& config)
    : _config(config), _improvedProgress(std::make_unique<Rooms::ImprovedProgress>()),
      _metrics(std::make_unique<RoomMetrics>()) {
    auto improvementRecord = record.Improvement;
    improvementRecord.Id = config.Improvement.Id;
    _improvement = std::make_unique<Improved::ImprovedState>(improvementRecord, config.Improvement);
    _service = std::make_unique<Service::ServiceState>(record.Service.Places, record.Service.Points,
                                                       config.ServicePlaces);
    _content = std::make_unique<RoomContentState>(record.Content.VisitorCount, record.Content.Content,
                                                  config.Content);
    // The room's own level raises what its content earns.
    _content->ProfitBase().Add(_improvement->Bonus(), true);
    // Done before the costs are made, because they read IsOpen() in their constructor. A saved
    // level above 0 makes the room start open.
    SetIsOpen(_improvement->CurrentLevel() != 0);
    _bonusContent =
        std::make_unique<BonusContent::BonusContentState>(record.BonusContent.Content, config.BonusContent);
    // The costs reach the improvement, service and content through *this, so those three must
    // exist by now.
    _energyCosts = std::make_unique<RoomEnergyCosts>(*this);
    _waterCosts = std::make_unique<RoomWaterCosts>(*this);
    _improvedProgress->Add(*_service).Add(*_content);
    _metrics->Add(*_service).Add(*_content).Recalculate();
    _content->ProfitBoosters().Add(_bonusContent->Bonus());
    // A room that is already open needs no listener, since later levels do not change its open
    // state.
    if (!_isOpen) {
        _levelConnection = _improvement->Level().ValueChanged().Subscribe(
            [this](int level) { OnImprovementLevelChanged(level); });
    }
    // Made last: OnBuilt upgrades the improvement, and the level listener must be in place for
    // that upgrade to open the room.
    _opening = std::make_unique<TimedOpening>(record.OpenTimer, fmt::format("RoomState {}", Id()),
                                              [this] { OnBuilt(); });
    _opening->Restore(_isOpen);
}

RoomState::~RoomState() {
    // Dropped first, so no level change can call into a room that is partly torn down.
    _levelConnection.Disconnect();
    // Whatever follows a value goes before it: timer, costs, progress and metrics, then the content
    // (its profit sums the improvement's bonus and the bonus items), then the units.
    _opening.reset();
    _waterCosts.reset();
    _energyCosts.reset();
    _metrics.reset();
    _improvedProgress.reset();
    _content.reset();
    _service.reset();
    _bonusContent.reset();
    _improvement.reset();
}

void RoomState::SetIsOpen(bool isOpen) {
    if (_isOpen == isOpen) {
        return;
    }
    // Stored before the event, because listeners such as the utility costs read IsOpen() while
    // handling it.
    _isOpen = isOpen;
    _openChanged.Invoke(*this, isOpen);
}

void RoomState::Build() {
    _opening->Build(_isOpen, static_cast<double>(_config.OpenTime));
}

void RoomState::OnBuilt() {
    if (_isOpen) {
        return; // opened by another route meanwhile: the level must not rise again
    }
    // The room is not opened here directly; the level change reaches OnImprovementLevelChanged,
    // which does it.
    _improvement->Upgradable().Upgrade();
}

void RoomState::OnImprovementLevelChanged(int level) {
    if (level == 0) {
        return; // a set to the same level 0 is not a purchase
    }
    _levelConnection.Disconnect();
    SetIsOpen(true);
}

Data::RoomStateData RoomState::GetStateData() const {
    Data::RoomStateData data;
    data.Id = _config.Id;
    data.Improvement = _improvement->GetStateData();
    data.Service = _service->GetStateData();
    // The visitor count is copied separately, because the content's GetStateData() returns just
    // the item records.
    data.Content.VisitorCount = _content->VisitorCount;
    data.Content.Content = _content->GetStateData();
    data.BonusContent.Content = _bonusContent->GetStateData();
    data.OpenTimer = _opening->GetData();
    return data;
}

} // namespace Game::Core::World::Rooms
