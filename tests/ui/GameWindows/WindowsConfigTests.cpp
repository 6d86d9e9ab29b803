// The designers' window values: the shipped asset reads whole, and a bad value is logged and its
// default kept while the good ones around it are read.
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Windows/Window.h"

#include <gtest/gtest.h>

namespace {

using Game::UI::GameWindows::WindowAnimationKind;
using Game::UI::GameWindows::WindowsConfig;

TEST(WindowsConfig, TheShippedAssetReadsWithoutAProblem) {
    Engine::Log::Capture log;
    const auto text = Engine::Resources::Load(WindowsConfig::Path);
    // Has to stop the test here, since the next line dereferences the optional.
    ASSERT_TRUE(text.has_value());
    const WindowsConfig config = WindowsConfig::Parse(&*text);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0u);
    EXPECT_FALSE(config.TargetRooms.empty());
    EXPECT_EQ(config.NeedIds.size(), 6u);
    EXPECT_EQ(config.AnimationFor("PrisonersWindow").Type, WindowAnimationKind::Centered);
}

// The misspelt RoomWindw has a valid animation, so parsing alone cannot catch it; only a
// comparison with the known window ids does.
TEST(WindowsConfig, AnAnimationForAWindowTheGameLacksIsNamed) {
    const std::string text =
        R"j({"Animations": {"RoomWindow": {"Type": "Centered"}, "RoomWindw": {"Type": "Instant"}}})j";
    const WindowsConfig config = WindowsConfig::Parse(&text, "test");
    // The check goes one way: MissionsWindow has no animation entry, and that is not reported.
    EXPECT_EQ(config.UnknownAnimationIds({"RoomWindow", "MissionsWindow"}),
              std::vector<std::string>{"RoomWindw"});
    EXPECT_TRUE(config.UnknownAnimationIds({"RoomWindow", "RoomWindw"}).empty());

    Engine::Runtime runtime;
    // The object's name differs from the id on purpose: windows are matched by canvas id.
    runtime.CreateObject("Room window").AddComponent<Game::UI::Windows::Window>().SetCanvasId("RoomWindow");
    Engine::Log::Capture log;
    config.ReportUnknownAnimationIds(runtime);
    EXPECT_TRUE(log.Contains("Animations.RoomWindw names no window"));
    // Exactly one warning, so the correctly spelt RoomWindow was not reported as well.
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1u);
}

TEST(WindowsConfig, BadValuesKeepTheirDefaultsAndSayWhy) {
    // Expected values come from a default-constructed config, so changing a default does not break
    // this test.
    const WindowsConfig defaults;
    // Each case holds one bad value. The j delimiter on the raw strings is needed because the text
    // alert(1)" contains the )" that would end a plain one.
    struct Case {
        const char* Json;
        const char* Message; // part of the warning
    };
    const Case cases[] = {
        {R"j({"RateGame": {"_url": "file:///etc/passwd"}})j", "_url"},
        {R"j({"RateGame": {"_url": "javascript:alert(1)"}})j", "_url"},
        {R"j({"RateGame": {"_gemsCount": -5}})j", "_gemsCount"},
        {R"j({"RateGame": {"_targetRooms": []}})j", "_targetRooms"},
        {R"j({"RateGame": {"_targetRooms": [103, "x"]}})j", "_targetRooms"},
        {R"j({"OfflineEarnings": {"_price": 1.5}})j", "_price"},
        {R"j({"Missions": {"SlotCount": 0}})j", "SlotCount"},
        {R"j({"MoneyBonus": {"MultiplierMinutes": [11, 8]}})j", "MultiplierMinutes"},
        {R"j({"Camera": {"Margin": "wide"}})j", "Margin"},
        {R"j({"Animations": {"RoomWindow": {"Type": "Spin"}}})j", "Animations.RoomWindow.Type"},
        {R"j({"Prisoners": 3})j", "Prisoners"},
        {R"j([1, 2])j", "not a JSON record"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy this one.
        Engine::Log::Capture log;
        const std::string text = c.Json;
        const WindowsConfig config = WindowsConfig::Parse(&text, "test");
        EXPECT_TRUE(log.Contains(c.Message)) << c.Json;
        EXPECT_EQ(config.Url, defaults.Url) << c.Json;
        EXPECT_EQ(config.GemsCount, defaults.GemsCount) << c.Json;
        // One bad element rejects the whole list: [103, "x"] gives the default rooms, not a list
        // of just 103.
        EXPECT_EQ(config.TargetRooms, defaults.TargetRooms) << c.Json;
        EXPECT_EQ(config.OfflinePrice, defaults.OfflinePrice) << c.Json;
        EXPECT_EQ(config.MissionSlotCount, defaults.MissionSlotCount) << c.Json;
        EXPECT_EQ(config.MoneyBonusMinutes, defaults.MoneyBonusMinutes) << c.Json;
        EXPECT_EQ(config.CameraMargin, defaults.CameraMargin) << c.Json;
        // The unknown type Spin falls back to Centered, which is also what a window without an
        // entry gets, as in the other cases.
        EXPECT_EQ(config.AnimationFor("RoomWindow").Type, WindowAnimationKind::Centered) << c.Json;
    }

    // Good values beside a bad one are read.
    const std::string mixed =
        R"j({"RateGame": {"_gemsCount": 50, "_url": "ftp://x"}, "Animations": {"MissionsWindow": {"Type": "RightMove", "AnimationTime": 0.3}}})j";
    const WindowsConfig config = WindowsConfig::Parse(&mixed, "test");
    EXPECT_EQ(config.GemsCount, 50);
    EXPECT_EQ(config.Url, defaults.Url);
    EXPECT_EQ(config.AnimationFor("MissionsWindow").Type, WindowAnimationKind::RightMove);
    // The f suffix matters: the time is held in single precision, and 0.3f widened to double
    // differs from 0.3 by about 1e-8, too much for this comparison.
    EXPECT_DOUBLE_EQ(config.AnimationFor("MissionsWindow").AnimationTime, 0.3f);
    // Nothing at all: the defaults, silently.
    Engine::Log::Capture log;
    // A null pointer means there is no text, which is not an error, unlike text that fails to
    // parse. Entries of every level are counted below, not just warnings.
    EXPECT_EQ(WindowsConfig::Parse(nullptr).GemsCount, defaults.GemsCount);
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace
