/*
 * Checks the camera that looks straight down on the ground. CameraView is tested alone first, as
 * plain numbers turned into pixels and back, then with a size and height of zero. The last test
 * goes through Camera, which builds such a view from its object's position, its own size and the
 * shared screen size.
 */
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

namespace {

using Engine::CameraView;
using Engine::ScreenPoint;
using Engine::Vector3;

TEST(CameraView, MapsTheGroundPlaneToPixels) {
    // Size 5 on a 720-pixel-high screen: 72 pixels per world unit, x to the right, z up the screen.
    const CameraView view{2, -1, 5, 1280, 720};
    struct Case {
        Vector3 World;
        ScreenPoint Screen;
    };
    // One unit right of the centre is 640 + 72 = 712, and one unit up is 360 - 72 = 288, as pixels
    // count downwards. The left edge lies 5 * 1280 / 720 units from the centre. Height 7 changes
    // nothing.
    for (const Case c :
         {Case{{2, 0, -1}, {640, 360}}, Case{{3, 0, -1}, {712, 360}}, Case{{2, 0, 0}, {640, 288}},
          Case{{2 - 5 * 1280.0f / 720, 0, 4}, {0, 0}}, Case{{2, 7, -1}, {640, 360}}}) {
        const ScreenPoint s = view.WorldToScreen(c.World);
        EXPECT_NEAR(s.X, c.Screen.X, 1e-3) << c.World.x << "," << c.World.z;
        EXPECT_NEAR(s.Y, c.Screen.Y, 1e-3) << c.World.x << "," << c.World.z;
        const Vector3 back = view.ScreenToWorld(s);
        EXPECT_NEAR(back.x, c.World.x, 1e-4);
        EXPECT_EQ(back.y, 0.0f); // always the ground
        EXPECT_NEAR(back.z, c.World.z, 1e-4);
    }
    EXPECT_NEAR(view.VisibleHeight(), 10, 1e-5);
    EXPECT_NEAR(view.VisibleWidth(), 10 * 1280.0f / 720, 1e-4);
}

TEST(CameraView, ADegenerateSizeStaysFinite) {
    // Pixels per unit come from height over twice the size, which would be zero over zero here.
    const CameraView view{0, 0, 0, 100, 0};
    const ScreenPoint s = view.WorldToScreen({1, 0, 1});
    EXPECT_TRUE(std::isfinite(s.X));
    EXPECT_TRUE(std::isfinite(s.Y));
}

TEST(Camera, MainIsTheFirstOnAnActiveObjectAndFollowsItsObject) {
    Engine::Runtime runtime;
    Engine::AppInfo::SetScreenSize(800, 600);
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::GameObject& off = runtime.CreateObject("Off");
    off.AddComponent<Engine::Camera>();
    // Created first but inactive, so Main has to pass over it.
    off.SetActive(false);
    Engine::GameObject& on = runtime.CreateObject("On");
    auto& camera = on.AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(), &camera);

    on.SetPosition({10, 3, 20});
    camera.SetOrthographicSize(0); // refused down to the minimum, logged
    EXPECT_EQ(camera.OrthographicSize(), Engine::Camera::MinimumSize);
    camera.SetOrthographicSize(3);
    const CameraView view = camera.View();
    EXPECT_EQ(view.CenterX, 10);
    EXPECT_EQ(view.CenterZ, 20);
    EXPECT_EQ(view.ScreenWidth, 800);
    EXPECT_EQ(view.ScreenHeight, 600);
    EXPECT_NEAR(camera.ScreenToWorld({400, 300}).x, 10, 1e-5);
    // The screen size is shared by the whole process, so it is set again for whatever runs next.
    Engine::AppInfo::SetScreenSize(1280, 720);
}

} // namespace
