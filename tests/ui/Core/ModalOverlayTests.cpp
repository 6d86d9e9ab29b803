// A modal window's overlay darkens everything under it, the field and the interface drawn before it,
// as black at 45 % would, and leaves its own panel as it is; once the window has closed nothing is
// dark. The picture is read back headless, through the software renderer the window path uses too.
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Image.h"
#include "ui/Core/Canvas.h"
#include "ui/Style/Theme.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using Rgb = std::array<int, 3>;

// Takes the colour apart from its high byte down, as red, green, blue: 0x8090A0 becomes {128, 144,
// 160}. Pixel returns its channels in the same order.
Rgb Split(std::uint32_t rgb) {
    return {int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF};
}

// Black adds nothing to a blend, so each channel keeps only the share the overlay lets through.
// The 0.5 rounds to nearest, because the int cast truncates. At 45 % black, 0x8090A0 gives {70,
// 79, 88}.
Rgb Darkened(std::uint32_t rgb) {
    const Rgb c = Split(rgb);
    const float light = 1 - Game::UI::Style::Palette::OverlayAlpha;
    return {int(c[0] * light + 0.5f), int(c[1] * light + 0.5f), int(c[2] * light + 0.5f)};
}

class ModalOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppConfig config;
        config.Headless = true;
        app = std::make_unique<Engine::Application>(runtime, config,
                                                    std::make_unique<Engine::HeadlessPlatform>(1280, 720));
        // A failure here ends SetUp, and GoogleTest then skips the test body, so the window
        // pointer is not used while it is still null.
        ASSERT_TRUE(app->Start());
        Engine::Runtime::BuildScope scope(runtime);
        runtime.CreateObject("Camera").AddComponent<Engine::Camera>().SetBackgroundColor(
            Engine::Color::Hex(Field));
        // A piece of interface under the window, as the HUD is.
        auto& lower = runtime.CreateObject("Lower").AddComponent<Game::UI::Canvas>();
        lower.SetCanvasId("lower");
        lower.SetOrder(100);
        auto& panel =
            runtime.CreateObject("Panel", &lower.GetGameObject()).AddComponent<Game::UI::PanelBackground>();
        panel.SetAnchor(0, 0);
        // The test samples pixel (100, 60) as the interface colour, so this rectangle has to keep
        // covering it, and (1200, 700) has to stay bare field.
        panel.SetRect(20, 20, 200, 100);
        panel.SetLook(Lower, 0);
        window = &Game::UI::GameWindows::AddFramedWindow<Game::UI::Windows::Window>(
            runtime, "TestWindow", Game::UI::Style::Icon::Room, 500, 300, frame);
    }
    void TearDown() override { app.reset(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->RunFrame();
        }
    }
    // Captures a new picture on each call. A failed capture is recorded, and an empty image
    // returns black rather than being indexed. The caller must keep x and y inside the picture, as
    // they are not checked.
    Rgb Pixel(int x, int y) {
        Engine::Image image;
        EXPECT_TRUE(app->CaptureFrame(image));
        if (image.Empty()) {
            return {};
        }
        // Rows lie one after another with three bytes to a pixel: at a width of 1280, (100, 60)
        // starts at (60 * 1280 + 100) * 3 = 230700.
        const std::size_t at = (std::size_t(y) * std::size_t(image.Width) + std::size_t(x)) * 3;
        return {image.Rgb[at], image.Rgb[at + 1], image.Rgb[at + 2]};
    }
    // Two steps per channel absorb rounding in the blend, yet cannot hide a missing overlay: the
    // closest pair, the blue of Lower, is 64 plain and about 35 darkened.
    static void ExpectNear(const Rgb& got, const Rgb& want, const char* what) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(got[i], want[i], 2) << what << " channel " << i;
        }
    }

    static constexpr std::uint32_t Field = 0x8090A0;
    static constexpr std::uint32_t Lower = 0xE0C040;
    // Declared before app, which is built on it, so that it is also destroyed after it.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::Application> app;
    Game::UI::GameWindows::WindowFrame frame;
    Game::UI::Windows::Window* window = nullptr;
};

TEST_F(ModalOverlay, DarkensTheFieldAndTheInterfaceUnderItButNotItsOwnPanel) {
    Frames(2);
    ExpectNear(Pixel(1200, 700), Split(Field), "field, no window");
    ExpectNear(Pixel(100, 60), Split(Lower), "interface, no window");

    window->Open();
    Frames(30); // past the opening animation
    ExpectNear(Pixel(1200, 700), Darkened(Field), "field under the overlay");
    ExpectNear(Pixel(100, 60), Darkened(Lower), "interface under the overlay");
    // Read only after the frames have run, since it is the rectangle of the last drawing. The
    // sample sits 8 pixels inside the left edge at mid-height.
    const Game::UI::ScreenRect panel = frame.Panel->LastScreenRect();
    ExpectNear(Pixel(int(panel.X) + 8, int(panel.CenterY())), Split(Game::UI::Style::Palette::Panel),
               "the window's own panel");

    window->Close();
    Frames(30);
    ExpectNear(Pixel(1200, 700), Split(Field), "field, window closed");
    ExpectNear(Pixel(100, 60), Split(Lower), "interface, window closed");
}

} // namespace
