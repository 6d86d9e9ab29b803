#pragma once
// The bonus line of the selected unit: the metric's header and icon, its value in the form its bonus
// type takes, and (below the maximum level) the green increase of the next level; with it the energy
// cost line, "{cost} +{next}" with the increase in red.
//
// Supports: ValueText / IncreaseText / EnergyText (the texts, for the display and for checks), Set
// (follows the unit's value and level), Disable. Value by bonus type: energy, water, the needs and
// prestige in the default decimal form; profits and flow abbreviated with the metric's digits; the
// service time through the duration texts (the configured base time at level 0, no increase there);
// the profit bonus in per cent; any other type abbreviated with no digits.
// Does not support: metrics without a record (empty header and icon, 0 digits).

#include "framework/Events/Event.h"
#include "world_state/Content/GameConfigs.h"

#include <string>

namespace Game::Improved {
class ImprovedState;
}
namespace Game::UI::Widgets {
class Text;
}

namespace Game::UI::Windows::Room {

class ImprovementStateDisplay {
public:
    static std::string ValueText(Improved::ImprovedState& state,
                                 const Improved::Data::ImprovedMetricData& metric);
    static std::string IncreaseText(Improved::ImprovedState& state,
                                    const Improved::Data::ImprovedMetricData& metric);
    // Empty when the unit's levels need no energy.
    static std::string EnergyText(Improved::ImprovedState& state);

    void SetParts(Widgets::Text* header, Widgets::Text* bonus, Widgets::Text* energy,
                  const Improved::Data::ImprovedMetricConfig* metrics) {
        _header = header;
        _bonusDisplay = bonus;
        _energyCostsDisplay = energy;
        _metricConfig = metrics;
    }
    void Set(Improved::ImprovedState& state);
    void Disable();
    // The icon of the metric shown (its record's icon key).
    const Improved::Data::ImprovedMetricData& MetricData() const { return _improvedMetricData; }

private:
    void Show();

    Widgets::Text* _header = nullptr;
    Widgets::Text* _bonusDisplay = nullptr;
    Widgets::Text* _energyCostsDisplay = nullptr;
    const Improved::Data::ImprovedMetricConfig* _metricConfig = nullptr;
    Improved::ImprovedState* _improvedState = nullptr;
    Improved::Data::ImprovedMetricData _improvedMetricData;
    Vorn::ScopedConnection _bonus, _level, _energy;
};

} // namespace Game::UI::Windows::Room
