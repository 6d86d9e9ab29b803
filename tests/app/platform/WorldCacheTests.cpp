// The window's cached world drawing on SDL's dummy video driver (a software renderer on a window
// surface): static renderers come from tiles drawn once, and the picture is the one drawing
// everything directly would give.
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/RenderComponents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace {

using Engine::Color;
using Engine::Vector3;

// 320x320 pixels, camera at the origin with size 10: 16 pixels per world unit, exactly a zoom step,
// so tiles are shown at the size they were drawn.
class CachedWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        Engine::Application::ClearQuitSignal();
        Engine::AppConfig config;
        config.Headless = false;
        app = std::make_unique<Engine::Application>(
            runtime, config, std::make_unique<Engine::SdlPlatform>("Idle Warden", 320, 320));
        ASSERT_TRUE(app->Start());
        ASSERT_NE(app->Platform().Textures(), nullptr);
        // Tiles are made within a time budget per frame; a loaded machine must not spread them over
        // frames where a test counts them, so the tests that do not look at the spreading lift it.
        app->World().Cache().SetMakeBudget(std::chrono::seconds(60));
        Engine::GameObject& camera = runtime.CreateObject("Camera");
        auto& view = camera.AddComponent<Engine::Camera>();
        view.SetOrthographicSize(10);
        view.SetBackgroundColor(Color::Rgba(40, 60, 40));
    }
    void TearDown() override {
        app.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }

    Engine::ShapeRenderer& Shape(Vector3 at, Color color, int order, bool isStatic) {
        Engine::GameObject& o = runtime.CreateObject("Shape");
        o.SetPosition(at);
        auto& s = o.AddComponent<Engine::ShapeRenderer>();
        s.SetRectangle(3, 2);
        s.SetColor(color);
        s.SetSortingOrder(order);
        s.SetStatic(isStatic);
        return s;
    }
    Engine::Image Frame() {
        Engine::Image image;
        EXPECT_TRUE(app->RunFrame());
        EXPECT_TRUE(app->CaptureFrame(image));
        return image;
    }
    static Color At(const Engine::Image& image, float x, float z) {
        const int px = int(160 + x * 16);
        const int py = int(160 - z * 16);
        const std::size_t i = (std::size_t(py) * image.Width + px) * 3;
        return Color::Rgba(image.Rgb[i], image.Rgb[i + 1], image.Rgb[i + 2]);
    }
    std::size_t TilesMade() const { return app->World().Cache().TilesMadeThisFrame(); }

    Engine::Runtime runtime;
    std::unique_ptr<Engine::Application> app;
};

TEST_F(CachedWorld, DrawsTheSamePictureAsDrawingEverything) {
    // A ground, a wall with a soft shadow, a turned crate, a disc, and people on top. The ground,
    // the wall and a person straddle tile edges (every 16 units) on purpose; text and turned edges
    // may land a pixel apart across an edge, so those stay inside one tile here.
    auto& ground = Shape({0, 0, 0}, Color::Hex(0xB5AC98), -2, true);
    ground.SetRectangle(40, 40);
    auto& wall = Shape({8.5f, 0, 0}, Color::Hex(0x3D4150), 1, true);
    Engine::SoftShadow shadow;
    shadow.Enabled = true;
    shadow.OffsetX = 0.4f;
    shadow.OffsetZ = -0.4f;
    shadow.Softness = 0.6f;
    wall.SetShadow(shadow);
    Shape({-3, 0, -4}, Color::Hex(0x9C7447), 5, true).GetGameObject().SetRotation(30);
    Shape({4, 0, 5}, Color::Hex(0xE07A45), 5, true).SetCircle(1.5f);
    Shape({0.5f, 0, 0.5f}, Color::Hex(0xF08A24, 0.8f), 20, false).SetCircle(0.5f);
    Shape({-6, 0, 2}, Color::Hex(0x2E4A7D), 21, false);

    Engine::Image cached = Frame();
    EXPECT_GT(TilesMade(), 0u);
    for (int i = 0; i < 20 && TilesMade() > 0; ++i) {
        cached = Frame(); // a slow machine may spread the tiles over a few frames
    }
    app->World().UseTextures(nullptr);
    const Engine::Image direct = Frame();
    ASSERT_EQ(cached.Rgb.size(), direct.Rgb.size());
    int differing = 0;
    for (std::size_t i = 0; i < direct.Rgb.size(); ++i) {
        differing += std::abs(int(cached.Rgb[i]) - int(direct.Rgb[i])) > 3 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(CachedWorld, RedrawsOnlyWhenSomethingStaticChanges) {
    const Color floor = Color::Rgba(200, 200, 200);
    auto& room = Shape({0, 0, 0}, floor, 0, true);
    room.SetRectangle(30, 30);
    auto& crate = Shape({-5, 0, -5}, Color::Rgba(150, 100, 50), 1, true);
    auto& person = Shape({5, 0, 5}, Color::Rgba(0, 0, 255), 20, false);
    Frame();

    // A person walking over the floor costs no tile and leaves no trail.
    person.GetGameObject().SetPosition({0, 0, 5});
    Engine::Image image = Frame();
    EXPECT_EQ(TilesMade(), 0u);
    EXPECT_EQ(At(image, 0, 5), Color::Rgba(0, 0, 255));
    EXPECT_EQ(At(image, 5, 5), floor);

    // A repaint, a building that goes, and one destroyed each show at once.
    crate.SetColor(Color::Rgba(255, 0, 0));
    image = Frame();
    EXPECT_EQ(At(image, -5, -5), Color::Rgba(255, 0, 0));
    EXPECT_GT(TilesMade(), 0u);
    crate.GetGameObject().SetActive(false);
    image = Frame();
    EXPECT_EQ(At(image, -5, -5), floor);
    crate.GetGameObject().SetActive(true);
    EXPECT_EQ(At(Frame(), -5, -5), Color::Rgba(255, 0, 0));
    runtime.Destroy(crate.GetGameObject());
    Frame(); // destruction takes effect at the end of the frame
    EXPECT_EQ(At(Frame(), -5, -5), floor);

    // Setting a value it already has changes nothing.
    room.SetColor(floor);
    Frame();
    EXPECT_EQ(TilesMade(), 0u);
}

TEST_F(CachedWorld, WhatAnOpaqueCoverOverTheWholeScreenHidesIsNotDrawn) {
    auto& room = Shape({0, 0, 0}, Color::Rgba(200, 200, 200), 0, true);
    room.SetRectangle(30, 30);
    Shape({5, 0, 5}, Color::Rgba(0, 0, 255), 20, false); // someone walking
    const Color shade = Color::Rgba(20, 30, 40);
    auto& cover = Shape({0, 0, 0}, shade, 10000, false);
    Engine::GameObject& title = runtime.CreateObject("Title");
    auto& label = title.AddComponent<Engine::LabelRenderer>();
    label.SetText("Idle Warden");
    label.SetSize(1.0f);
    label.SetSortingOrder(10001);
    struct Case {
        float Width, Depth, Alpha;
        bool Hides;
    };
    // The screen is 20 units across: a cover one unit short of an edge, or see-through, hides nothing.
    for (const Case c : {Case{1000, 1000, 1, true}, Case{1000, 1000, 0.5f, false}, Case{19, 1000, 1, false},
                         Case{22, 22, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.Width << "x" << c.Depth << " alpha " << c.Alpha);
        cover.SetRectangle(c.Width, c.Depth);
        cover.SetColor(shade.WithAlpha(c.Alpha));
        const Engine::Image image = Frame();
        if (c.Hides) {
            EXPECT_EQ(app->World().LastDrawnCount(), 2u); // the cover and the title over it
            EXPECT_EQ(TilesMade(), 0u);
            EXPECT_EQ(At(image, 5, 5), shade);
        } else {
            EXPECT_EQ(app->World().LastDrawnCount(), 4u);
            EXPECT_NE(At(image, 9.8f, 0), shade);
        }
    }
}

TEST_F(CachedWorld, AViewAtRestIsShownFromOnePictureUntilSomethingUnderItChanges) {
    const Color floor = Color::Rgba(200, 200, 200);
    Shape({0, 0, 0}, floor, 0, true).SetRectangle(30, 30);
    auto& crate = Shape({-5, 0, -5}, Color::Rgba(150, 100, 50), 1, true);
    auto& person = Shape({5, 0, 5}, Color::Rgba(0, 0, 255), 20, false);
    const auto& cache = app->World().Cache();
    Frame();
    EXPECT_FALSE(cache.ShowedBackdrop()); // tiles made this frame
    Frame();
    EXPECT_TRUE(cache.ShowedBackdrop());

    // People walk over it; a repaint under it shows at once, from the tiles, then from it again.
    person.GetGameObject().SetPosition({0, 0, 5});
    Engine::Image image = Frame();
    EXPECT_TRUE(cache.ShowedBackdrop());
    EXPECT_EQ(At(image, 0, 5), Color::Rgba(0, 0, 255));
    EXPECT_EQ(At(image, 5, 5), floor);
    crate.SetColor(Color::Rgba(255, 0, 0));
    image = Frame();
    EXPECT_EQ(At(image, -5, -5), Color::Rgba(255, 0, 0));
    image = Frame();
    EXPECT_TRUE(cache.ShowedBackdrop());
    EXPECT_EQ(At(image, -5, -5), Color::Rgba(255, 0, 0));

    // The light tints it as it tints the tiles.
    Engine::Camera::Main()->SetTint(Color::Rgba(128, 128, 255));
    image = Frame();
    EXPECT_TRUE(cache.ShowedBackdrop());
    EXPECT_NEAR(At(image, 5, 5).r * 255, 100, 2);
    EXPECT_NEAR(At(image, 5, 5).b * 255, 200, 2);
    Engine::Camera::Main()->SetTint(Color::Rgba(255, 255, 255));

    // A moving view shows the tiles; once it rests, the picture of the new view.
    Engine::GameObject& camera = Engine::Camera::Main()->GetGameObject();
    camera.SetPosition({2, 0, 0});
    image = Frame();
    EXPECT_FALSE(cache.ShowedBackdrop());
    EXPECT_EQ(At(image, -7, -5), Color::Rgba(255, 0, 0)); // the crate, 2 units further left on screen
    image = Frame();
    EXPECT_TRUE(cache.ShowedBackdrop());
    EXPECT_EQ(At(image, -7, -5), Color::Rgba(255, 0, 0));
    EXPECT_EQ(At(image, -5, -5), floor);
}

TEST_F(CachedWorld, ThePictureIsPutTogetherOnceWhileTheBandsOverItAreStillBeingMade) {
    // One tile a frame: the floor's four first, then those of the roofs over someone walking.
    app->World().Cache().SetMakeBudget(std::chrono::microseconds(0));
    Shape({0, 0, 0}, Color::Rgba(200, 200, 200), 0, true).SetRectangle(30, 30);
    Shape({5, 0, 5}, Color::Rgba(0, 0, 255), 20, false);
    Shape({0, 0, 0}, Color::Rgba(0, 150, 0, 0.5f), 30, true).SetRectangle(30, 30);
    const auto& cache = app->World().Cache();
    for (int i = 0; i < 12; ++i) {
        Frame();
    }
    EXPECT_EQ(TilesMade(), 0u); // all made
    EXPECT_TRUE(cache.ShowedBackdrop());
    EXPECT_EQ(cache.BackdropsMade(), 1u);
}

TEST_F(CachedWorld, AZoomShowsTheLastStepsTilesUntilItsOwnAreMade) {
    const Color floor = Color::Rgba(200, 180, 150);
    Shape({0, 0, 0}, floor, 0, true).SetRectangle(80, 80);
    Frame();
    for (int i = 0; i < 20 && TilesMade() > 0; ++i) {
        Frame(); // until this step's view is complete
    }
    app->World().Cache().SetMakeBudget(std::chrono::microseconds(0)); // one tile a frame
    Engine::Camera::Main()->SetOrthographicSize(7);                   // a few zoom steps in
    for (int frame = 0; frame < 60; ++frame) {
        const Engine::Image image = Frame();
        // Never a hole: every pixel shows the floor, from this step's tile or the last one's.
        for (float x : {-9.0f, -4.0f, 0.5f, 4.0f, 9.0f}) {
            for (float z : {-6.0f, -1.0f, 3.0f, 6.5f}) {
                const Color c = At(image, x * 7 / 10, z * 7 / 10);
                EXPECT_EQ(c, floor) << "frame " << frame << " at " << x << ", " << z;
            }
        }
        if (TilesMade() == 0) {
            break;
        }
    }
    EXPECT_EQ(TilesMade(), 0u); // all made after a few frames
}

// Many bands (static drawing split by people between them) on a screen that needs more tiles than
// the cache's usual limit: the tiles in view stay, so they are made once and then only shown.
TEST_F(CachedWorld, ManyBandsOverTheTileLimitAreMadeOnceAndKept) {
    constexpr int Bands = 60; // 4 tiles in view each: 240, over the usual 160
    const Color top = Color::Rgba(10, 120, 200);
    for (int band = 0; band < Bands; ++band) {
        const Color color = band == Bands - 1 ? top : Color::Rgba(100 + band, 80, 60);
        // A little smaller than the screen, so that none hides the bands under it.
        Shape({0, 0, 0}, color, 2 * band, true).SetRectangle(19, 19);
        Shape({9, 0, 9}, Color::Rgba(0, 0, 0), 2 * band + 1, false).SetCircle(0.2f);
    }
    Engine::Image image = Frame();
    for (int i = 0; i < 30 && TilesMade() > 0; ++i) {
        image = Frame();
    }
    EXPECT_EQ(TilesMade(), 0u);
    EXPECT_GE(app->World().Cache().TileCount(), std::size_t(4 * Bands));
    EXPECT_EQ(At(image, 0, 0), top);
}

} // namespace
