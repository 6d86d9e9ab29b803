// Index (grep "\[SECTION\]"):
//   PlayTimeGoal
//   PurchaseRoomGoal
//   UpgradeContentsGoal

#include "world_state/Missions/Goals.h"

#include "engine/log/Log.h"
#include "framework/Formatting/ILocalization.h"
#include "framework/Formatting/TimeConvertor.h"
#include "framework/Timers/TimerTicker.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Game::Core::World::Missions::Goals {

namespace {

std::string Localized(const std::string& key) {
    return Vorn::ILocalization::Current().GetValue(key);
}

// Whole values print without decimals, so 3.0 gives "3" while 2.5 gives "2.500000". The 1e15 bound
// keeps the cast well inside long long; larger, infinite and NaN values go to std::to_string as
// they are.
std::string Number(double value) {
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return std::to_string(value);
}

std::string TimeText(double seconds) {
    return Vorn::Time::TimeConvertor::ToString(seconds, Vorn::Time::TimeFormat::TwoValuesWithText);
}

} // namespace

// Builds the result in one pass and never rescans inserted text, so an argument that itself
// contains "{0}" appears literally. With two arguments, "{1}: {0} {2}" fills the first two markers
// and keeps "{2}".
std::string FormatText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            const auto close = format.find('}', i);
            if (close != std::string::npos) {
                const std::string inner = format.substr(i + 1, close - i - 1);
                // A marker no value reaches (any number of digits) is shown as written, never thrown on.
                std::size_t index = 0;
                const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // from_chars stops at the first character that is no digit, so the end check is
                // what rejects a marker such as "{1a}".
                if (!inner.empty() && error == std::errc() && end == inner.data() + inner.size()) {
                    if (index < args.size()) {
                        out += args[index];
                        // The loop's own increment then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        // A brace that opens no usable marker is copied alone and the scan goes on right behind
        // it, so "{a{0}" still has its "{0}" replaced.
        out += format[i];
    }
    return out;
}

// [SECTION] PlayTimeGoal

PlayTimeGoal::PlayTimeGoal(const Data::MissionConfig& config, double progress)
    : _config(config), _targetProgress(config.TargetProgress) {
    // The goals are made with the state, before the game scene brings its ticker: play time counts from
    // the first ticker that appears (and from the next one after a scene change).
    _tickerAppeared = Vorn::Time::Timer::TimerTicker::Appeared().Subscribe([this] { ConnectTicker(); });
    // This runs while _progress is still 0, so a goal with a positive target whose saved progress
    // already meets it is connected too; its first tick then reports it as reached.
    ConnectTicker();
    _progress = progress;
    _progressChanged.Invoke(_progress, _targetProgress);
}

PlayTimeGoal::~PlayTimeGoal() = default;

void PlayTimeGoal::ConnectTicker() {
    // A second subscription would count every second twice, and a finished goal needs no ticks.
    // With no ticker yet nothing is connected, and the Appeared subscription calls this again
    // later.
    if (_tickConnection.IsConnected() || _progress >= _targetProgress) {
        return;
    }
    if (auto* ticker = Vorn::Time::Timer::TimerTicker::Instance()) {
        _tickConnection = ticker->TimeTick().Subscribe([this](float seconds) { OnTimeTick(seconds); });
    }
}

// Only whole seconds move into _progress; the fraction waits in _tick. Three ticks of 0.4 add 1
// and leave about 0.2, so listeners are not called on every frame.
void PlayTimeGoal::OnTimeTick(float seconds) {
    _tick += seconds;
    const double whole = std::floor(_tick);
    if (whole > 0) {
        _progress += whole;
        _tick -= whole;
        _progressChanged.Invoke(_progress, _targetProgress);
    }
    // A long tick can overshoot: at 59 of 60, a tick of 3 seconds first reports 62, then this
    // block clamps to 60 and reports again. Both subscriptions are dropped before that last
    // report, so its handlers find the goal already stopped.
    if (_progress >= _targetProgress) {
        _progress = _targetProgress;
        _tickConnection.Disconnect();
        _tickerAppeared.Disconnect();
        _progressChanged.Invoke(_targetProgress, _targetProgress);
    }
}

std::string PlayTimeGoal::GetDescription() const {
    return FormatText(Localized(_config.Description), {TimeText(_targetProgress)});
}

std::string PlayTimeGoal::ProgressToString() const {
    return TimeText(_progress);
}

// [SECTION] PurchaseRoomGoal

PurchaseRoomGoal::PurchaseRoomGoal(const Data::MissionConfig& config, Rooms::RoomStateCollection* rooms)
    : _config(config), _roomState(rooms != nullptr ? rooms->GetItem(config.RoomId) : nullptr) {
    // This also covers a null room collection, since the initializer then leaves _roomState null.
    if (_roomState == nullptr) {
        Engine::Log::Warning("Mission {}: room {} does not exist; the mission cannot be done", config.Id,
                             config.RoomId);
        return;
    }
    _openConnection = _roomState->OpenChanged().Subscribe([this](Rooms::RoomState&, bool isOpen) {
        if (isOpen) {
            Reached();
        }
    });
    // A room already open when the goal is made counts at once, without waiting for a change.
    if (_roomState->IsOpen()) {
        Reached();
    }
}

// Disconnecting first makes the goal one-way: closing the room later does not take the progress
// back.
void PurchaseRoomGoal::Reached() {
    _openConnection.Disconnect();
    _progress = 1;
    _progressChanged.Invoke(1, 1);
}

std::string PurchaseRoomGoal::GetDescription() const {
    // A missing room gives an empty name, so "{0}" disappears from the text instead of being shown
    // as a marker.
    const std::string room = _roomState != nullptr ? Localized(_roomState->Config().Name) : std::string();
    return FormatText(Localized(_config.Description), {room});
}

std::string PurchaseRoomGoal::ProgressToString() const {
    return Number(_progress) + "/1";
}

// [SECTION] UpgradeContentsGoal

UpgradeContentsGoal::UpgradeContentsGoal(const Data::MissionConfig& config, Rooms::RoomStateCollection* rooms)
    : _config(config), _roomState(rooms != nullptr ? rooms->GetItem(config.RoomId) : nullptr) {
    // Without a room _improvedState keeps its null default, so the next check handles a missing
    // room and a missing item alike.
    if (_roomState != nullptr) {
        _improvedState = _roomState->Content().GetItem(config.TotalContentIds);
    }
    if (_improvedState == nullptr) {
        Engine::Log::Warning("Mission {}: room {} has no content item {}; the mission cannot be done",
                             config.Id, config.RoomId, config.TotalContentIds);
        return; // progress stays 0
    }
    // Unlike the other goals, this one stays connected after the target is reached, until Clear;
    // later changes report the capped value again.
    _levelConnection =
        _improvedState->Level().ValueChanged().Subscribe([this](int level) { OnLevelChanged(level); });
    OnLevelChanged(_improvedState->CurrentLevel());
}

// The progress follows every level change, capped at the target, the same at the start and in play:
// a counter that stands still below the target reads as a fault.
void UpgradeContentsGoal::OnLevelChanged(int /*level*/) {
    // The method is public, so it can be called on a goal that found no item.
    if (_improvedState == nullptr) {
        return;
    }
    // The level is read from the item, not from the argument. With a target of 10, level 7 gives 7
    // and level 12 gives 10.
    _progress = std::min<double>(_config.TargetProgress, _improvedState->CurrentLevel());
    _progressChanged.Invoke(_progress, _config.TargetProgress);
}

std::string UpgradeContentsGoal::GetDescription() const {
    const std::string item =
        _improvedState != nullptr ? Localized(_improvedState->Config().Name) : std::string();
    const std::string room = _roomState != nullptr ? Localized(_roomState->Config().Name) : std::string();
    // The order is fixed for the description texts: {0} is the item, {1} the room, {2} the target
    // level.
    return FormatText(Localized(_config.Description), {item, room, Number(_config.TargetProgress)});
}

std::string UpgradeContentsGoal::ProgressToString() const {
    return Number(std::min<double>(_progress, _config.TargetProgress)) + "/" + Number(_config.TargetProgress);
}

} // namespace Game::Core::World::Missions::Goals
