/*
 * Derives everything about an upgradeable unit from one level: price, bonus, interaction time,
 * energy and water. Bonus and interaction time also pass through boosters. A unit with a level
 * starts open; one at level 0 waits for its first level change and then opens once.
 */
#include "world_state/Improved/ImprovedState.h"

#include <algorithm>

namespace Game::Improved {

// A saved level below the configured start is raised to it: saved 0 with start 1 gives 1, so the
// unit is open from the beginning.
LevelUpgradable::LevelUpgradable(int savedLevel, const Data::LevelUpgradableData& data)
    : _level(std::max(savedLevel, data.StartLevel), data.MaximumLevel),
      _upgradePrice(_level, data.UpgradePrice, data.CoefPrice, true) {}

// The level is built before the values that follow it, and the base values and boosters before the
// boosted values that combine them. The config is held by reference and must outlive the unit.
ImprovedState::ImprovedState(const Data::ImprovedStateData& record, const Data::ImprovedConfig& config)
    : _config(config), _upgradable(record.Level, config.UpgradeLevelData),
      _bonusBase(_upgradable.Level(), config.Bonus, config.IncreaseBonus, false),
      _interactTimeBase(_upgradable.Level(), config.InteractTime, config.IncreaseInteractTime, false),
      _bonus(std::make_unique<BoostedValue>(_bonusBase, _bonusBoosters)),
      _interactTime(std::make_unique<BoostedValue>(_interactTimeBase, _interactTimeBoosters)),
      _energyCosts(_upgradable.Level(), config.Energy, config.IncreaseEnergy, false),
      _waterCosts(_upgradable.Level(), config.Water, config.IncreaseWater, false) {
    if (CurrentLevel() != 0) {
        SetIsOpen(true);
    } else {
        Level().ValueChanged().Subscribe(this, &ImprovedState::OnLevelChanged);
    }
}

// The subscription refers to this object by address, so a unit still at level 0 must remove it
// before it goes.
ImprovedState::~ImprovedState() {
    Level().ValueChanged().Unsubscribe(this, &ImprovedState::OnLevelChanged);
}

void ImprovedState::OnLevelChanged(int level) {
    // The level fires also when set to the same value; only leaving 0 opens the unit.
    if (level == 0) {
        return;
    }
    // Later upgrades no longer come here, so opening happens once.
    Level().ValueChanged().Unsubscribe(this, &ImprovedState::OnLevelChanged);
    SetIsOpen(true);
}

} // namespace Game::Improved
