/*
 * Writes a room's metrics into a fixed set of text slots and shows its improvement progress as a
 * bar and as a pair of numbers. Set fills the slots in metric order and subscribes to each value
 * shown, so later changes rewrite just the text concerned. The subscriptions share _connections,
 * which Disable clears before another room is followed.
 */
#include "ui/Windows/Room/RoomMetricsDisplay.h"

#include "engine/core/GameObject.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::UI::Windows::Room {

using Improved::Data::ImprovedBonusType;

std::string RoomMetricsDisplay::MetricText(Core::World::Rooms::RoomMetric& metric,
                                           const Improved::Data::ImprovedMetricData& data) {
    double value = metric.Metric().Value();
    if (metric.MetricType() == ImprovedBonusType::ProfitBonus) {
        // The bonus is held as a fraction: 0.25 becomes 25 before rounding and formatting.
        value *= 100;
    }
    const std::string number = Vorn::ScientificNotation::ToScnString(value, data.RoundUpTo);
    // Without a format of its own, a metric shows the bare number.
    const std::string format = data.ProfitFormat.empty() ? std::string("{0}") : Tr(data.ProfitFormat);
    const FormatArg values[] = {number};
    return TextFormat::Format(format, values);
}

void RoomMetricsDisplay::Set(Core::World::Rooms::RoomState& room) {
    // The old handlers point to the previous room's metrics and would keep writing into slots that
    // are about to be reused.
    Disable();
    _shown = 0;
    for (const auto& metric : room.Metrics()) {
        // A skipped metric uses no slot, so with prestige second of three, the third metric lands
        // in slot 1.
        if (metric->MetricType() == ImprovedBonusType::Prestige) {
            continue;
        }
        // Metrics beyond the number of slots are not shown.
        if (_shown >= int(_slots.size())) {
            break;
        }
        Widgets::Text* slot = _slots[_shown++];
        const Improved::Data::ImprovedMetricData data = _metricConfig != nullptr
                                                            ? _metricConfig->Get(metric->MetricType())
                                                            : Improved::Data::ImprovedMetricData{};
        Core::World::Rooms::RoomMetric* shown = metric.get();
        // Captured by value, because the handler outlives this pass of the loop. The metric itself
        // is only pointed to, so it must live until Disable.
        auto show = [slot, shown, data] {
            slot->SetText(Tr(data.HeadName) + ": " + MetricText(*shown, data));
        };
        show();
        _connections.emplace_back(shown->Metric().ValueChanged().Subscribe([show](double) { show(); }));
        slot->GetGameObject().SetActive(true);
    }
    // Slots left from a room with more metrics are hidden.
    for (int i = _shown; i < int(_slots.size()); ++i) {
        _slots[i]->GetGameObject().SetActive(false);
    }
    _improvedProgress = &room.ImprovedProgress();
    _connections.emplace_back(
        _improvedProgress->ValueChanged().Subscribe([this](double) { ShowProgress(); }));
    ShowProgress();
}

void RoomMetricsDisplay::ShowProgress() {
    if (_improvedProgress == nullptr) {
        return;
    }
    if (_improvedProgressDisplay != nullptr) {
        _improvedProgressDisplay->SetValue(_improvedProgress->Value());
    }
    if (_improvedProgressPrestigeDisplay != nullptr) {
        const auto [current, maximum] = _improvedProgress->GetValues();
        _improvedProgressPrestigeDisplay->SetText(TextFormat::NumberText(current) + "/" +
                                                  TextFormat::NumberText(maximum));
    }
}

// The slots keep their last text; only the following of values ends.
void RoomMetricsDisplay::Disable() {
    _connections.clear();
    _improvedProgress = nullptr;
}

} // namespace Game::UI::Windows::Room
