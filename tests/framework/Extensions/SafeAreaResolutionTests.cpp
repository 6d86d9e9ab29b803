/*
 * Checks how a panel's anchors follow the screen's safe area and how a scale factor is limited by
 * the aspect ratio. Screen size, safe area and offset are static state, so they are set before
 * each panel is created and put back afterwards.
 */
#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "framework/Extensions/SafeAreaResolution.h"

#include <gtest/gtest.h>

namespace {

using Vorn::Vector2;
using Vorn::Common::Extensions::AspectRatioStretching;
using Vorn::Common::Extensions::SafeAreaResolution;

TEST(SafeAreaResolutionTest, AnchorsFollowTheSafeAreaAndTheSharedOffset) {
    struct Case {
        Engine::Rect Safe;
        Vector2 Min;
        Vector2 Max;
    };
    // Second row: 50/1000 and 100/2000 give 0.05, and 950/1000 and 1900/2000 give 0.95. Third row:
    // the insets are 100 and 50, so the right anchor moves from 0.95 to 0.9.
    const Case cases[] = {
        {{0, 0, 1000, 2000}, {0, 0}, {1, 1}},
        {{50, 100, 900, 1800}, {0.05f, 0.05f}, {0.95f, 0.95f}},
        {{100, 0, 850, 2000}, {0.1f, 0}, {0.9f, 1}}, // the smaller right inset is widened to the left one
    };
    Engine::AppInfo::SetScreenSize(1000, 2000);
    for (const auto& c : cases) {
        Engine::AppInfo::SetSafeArea(c.Safe);
        Engine::Runtime runtime;
        auto& area = runtime.CreateObject("panel").AddComponent<SafeAreaResolution>();
        EXPECT_FLOAT_EQ(area.AnchorMin().x, c.Min.x);
        EXPECT_FLOAT_EQ(area.AnchorMin().y, c.Min.y);
        EXPECT_FLOAT_EQ(area.AnchorMax().x, c.Max.x);
        EXPECT_FLOAT_EQ(area.AnchorMax().y, c.Max.y);
        // A static call reaches the panel that already exists.
        SafeAreaResolution::SetOffset(40);
        EXPECT_FLOAT_EQ(area.BottomOffset(), 40);
        SafeAreaResolution::SetOffset(0);
    }
    Engine::AppInfo::SetSafeArea({0, 0, 1000, 2000});
}

TEST(AspectRatioStretchingTest, ScaleIsClamped) {
    // 2.333 / 2 lies inside the limits. For 1 the quotient 2.333 is cut to 1.2, and for 100 the
    // quotient 0.023 is raised to 0.1.
    EXPECT_FLOAT_EQ(AspectRatioStretching::ScaleFor(2.0f), 2.333f / 2.0f);
    EXPECT_FLOAT_EQ(AspectRatioStretching::ScaleFor(1.0f), 1.2f);
    EXPECT_FLOAT_EQ(AspectRatioStretching::ScaleFor(100.0f), 0.1f);
    EXPECT_FLOAT_EQ(AspectRatioStretching::ScaleFor(0.0f), 1.2f);
}

} // namespace
