#pragma once
// The room window's metrics: one line per metric of the room in a fixed set of slots (prestige is
// not shown; metrics beyond the slots are not shown), and the bar of the levels bought with its
// "bought/all" count.

#include "framework/Events/Event.h"
#include "world_state/Content/GameConfigs.h"

#include <vector>

namespace Game::Core::World::Rooms {
class ImprovedProgress;
class RoomMetric;
class RoomState;
} // namespace Game::Core::World::Rooms
namespace Game::UI::Widgets {
class ProgressBar;
class Text;
} // namespace Game::UI::Widgets

namespace Game::UI::Windows::Room {

class RoomMetricsDisplay {
public:
    // The text of one metric: its format filled with the value (in per cent for the profit bonus).
    static std::string MetricText(Core::World::Rooms::RoomMetric& metric,
                                  const Improved::Data::ImprovedMetricData& data);

    void SetParts(std::vector<Widgets::Text*> slots, Widgets::ProgressBar* bar, Widgets::Text* progressText,
                  const Improved::Data::ImprovedMetricConfig* metrics) {
        _slots = std::move(slots);
        _improvedProgressDisplay = bar;
        _improvedProgressPrestigeDisplay = progressText;
        _metricConfig = metrics;
    }
    void Set(Core::World::Rooms::RoomState& room);
    void Disable();
    int ShownMetrics() const { return _shown; }

private:
    void ShowProgress();

    std::vector<Widgets::Text*> _slots;
    Widgets::ProgressBar* _improvedProgressDisplay = nullptr;
    Widgets::Text* _improvedProgressPrestigeDisplay = nullptr;
    const Improved::Data::ImprovedMetricConfig* _metricConfig = nullptr;
    Core::World::Rooms::ImprovedProgress* _improvedProgress = nullptr;
    int _shown = 0;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Game::UI::Windows::Room
