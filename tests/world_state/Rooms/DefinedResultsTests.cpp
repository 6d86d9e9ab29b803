// Edge values with defined results: no NaN, no infinity, no error.
#include "framework/Values/DoubleValue.h"
#include "world_state/Improved/ImprovedState.h"
#include "world_state/Rooms/RoomMetrics.h"
#include "world_state/Service/ServiceState.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Game::Core::World::Rooms;
using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::ImprovedStateData;

namespace {

// Checks units, progress and flow at the edges of their input: nothing to count, no levels, a time
// of zero and a saved level that is too low. The states are built directly from configurations
// made here, without a world or a content pack. Unit fixes one point, the ServiceTime bonus and a
// price that starts at 10 and grows by 1.5, so a test varies just the id, time and level range.
ImprovedConfig Unit(int id, double time, int start, int maximum) {
    ImprovedConfig c;
    c.Id = id;
    c.InteractTime = time;
    c.PointsCount = 1;
    c.BonusType = Game::Improved::Data::ImprovedBonusType::ServiceTime;
    c.UpgradeLevelData = {0, 10, 1.5, start, maximum};
    return c;
}

TEST(DefinedResults, ProgressOverNoUnitsIsZero) {
    ImprovedProgress progress;
    Service::ServiceState none({}, {}, {});
    progress.Add(none);
    EXPECT_EQ(progress.Value(), 0.0);
    EXPECT_EQ(progress.GetValues(), std::make_pair(0.0, 0.0));

    // Start and maximum are both 0, so a plain ratio of levels would be 0 / 0.
    const auto config = Unit(1, 5, 0, 0); // a unit with no levels at all
    ImprovedState unit(ImprovedStateData{1, 0}, config);
    progress.Add(unit);
    EXPECT_EQ(progress.Value(), 0.0);
}

TEST(DefinedResults, FlowOfABaseOfZeroIsZero) {
    Vorn::Common::Values::DoubleValue base(0);
    // The flow is 60 divided by the base: 20 gives 3, and a base of 0 gives 0 instead of a
    // division. It follows its base, so the later Set is seen without a new object.
    FlowPerTime flow(base, 60);
    EXPECT_EQ(flow.Value(), 0.0);
    base.Set(20);
    EXPECT_DOUBLE_EQ(flow.Value(), 3);
}

TEST(DefinedResults, APlaceWithZeroServiceTimeAddsNoFlow) {
    // Both places start at level 1 and so are bought. The first would add 60 / 0; the second adds
    // 60 / 20 = 3, which must be the whole sum.
    const std::vector<ImprovedConfig> configs = {Unit(1, 0, 1, 3), Unit(2, 20, 1, 3)};
    Service::ServiceState service({}, {}, configs);
    EXPECT_TRUE(std::isfinite(service.Flow().Value()));
    EXPECT_DOUBLE_EQ(service.Flow().Value(), 3);
}

TEST(DefinedResults, ASavedLevelBelowTheStartLevelLoadsAtTheStartLevel) {
    const auto config = Unit(1, 5, 2, 5);
    ImprovedState unit(ImprovedStateData{1, 1}, config);
    EXPECT_EQ(unit.CurrentLevel(), 2);
    EXPECT_TRUE(unit.IsOpen());
    EXPECT_EQ(unit.GetStateData(), (ImprovedStateData{1, 2}));
    // the price of the next level follows the power curve on the level
    EXPECT_DOUBLE_EQ(unit.Upgradable().UpgradePrice().Value(), 10 * 1.5 * 1.5);
}

} // namespace
