#pragma once
// An upgradeable unit: its level with the price curve, and the values that follow the level
// (bonus and interaction time, boosted; energy and water costs). Level 0 is not bought; the unit
// opens (OpenChanged(true), once) when its level first leaves 0 and never closes again.

#include "framework/Boosters/MixedBoosterGroup.h"
#include "framework/Boosters/VariableBoosterValue.h"
#include "framework/Common/Openable.h"
#include "framework/Increments/DoubleLinearIncrement.h"
#include "framework/Increments/DoublePowerIncrement.h"
#include "framework/Increments/IntLinearIncrement.h"
#include "framework/Increments/Level.h"
#include "saving/Records/ImprovedRecords.h"
#include "world_state/Improved/ImprovedConfig.h"

#include <memory>

namespace Game::Improved {

// A level with a maximum and the price of the next upgrade (a power curve on the level).
class LevelUpgradable {
public:
    LevelUpgradable(int savedLevel, const Data::LevelUpgradableData& data);

    Vorn::Common::Upgrade::Level& Level() { return _level; }
    const Vorn::Common::Upgrade::Level& Level() const { return _level; }
    // Money for the next level; at level 0 this is the price of buying the unit.
    Vorn::Common::Increments::DoublePowerIncrement& UpgradePrice() { return _upgradePrice; }
    void Upgrade() { _level.Upgrade(1); }

private:
    Vorn::Common::Upgrade::Level _level;
    Vorn::Common::Increments::DoublePowerIncrement _upgradePrice;
};

class ImprovedState : public Vorn::Common::Openable {
public:
    using BoostedValue = Vorn::Boosters::VariableBoosterValue<Vorn::Common::Increments::DoubleLinearIncrement,
                                                              Vorn::Boosters::Groups::MixedBoosterGroup>;

    ImprovedState(const Data::ImprovedStateData& record, const Data::ImprovedConfig& config);
    ~ImprovedState() override;
    ImprovedState(const ImprovedState&) = delete;
    ImprovedState& operator=(const ImprovedState&) = delete;

    int Id() const { return _config.Id; }
    const Data::ImprovedConfig& Config() const { return _config; }
    LevelUpgradable& Upgradable() { return _upgradable; }
    Vorn::Common::Upgrade::Level& Level() { return _upgradable.Level(); }
    int CurrentLevel() const { return _upgradable.Level().Value(); }
    int MaximumLevel() const { return _upgradable.Level().MaxValue().Value(); }

    BoostedValue& Bonus() { return *_bonus; }
    BoostedValue& InteractTime() { return *_interactTime; } // seconds
    Vorn::Common::Increments::IntLinearIncrement& EnergyCosts() { return _energyCosts; }
    Vorn::Common::Increments::IntLinearIncrement& WaterCosts() { return _waterCosts; }

    Data::ImprovedStateData GetStateData() const { return {_config.Id, CurrentLevel()}; }

private:
    void OnLevelChanged(int level);

    const Data::ImprovedConfig& _config;
    LevelUpgradable _upgradable;
    Vorn::Common::Increments::DoubleLinearIncrement _bonusBase;
    Vorn::Common::Increments::DoubleLinearIncrement _interactTimeBase;
    Vorn::Boosters::Groups::MixedBoosterGroup _bonusBoosters;
    Vorn::Boosters::Groups::MixedBoosterGroup _interactTimeBoosters;
    std::unique_ptr<BoostedValue> _bonus;
    std::unique_ptr<BoostedValue> _interactTime;
    Vorn::Common::Increments::IntLinearIncrement _energyCosts;
    Vorn::Common::Increments::IntLinearIncrement _waterCosts;
};

} // namespace Game::Improved
