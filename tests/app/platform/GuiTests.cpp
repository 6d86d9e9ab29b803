// The ImGui glue: fonts, the drawers, and the pointer-over-UI test.
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Image.h"
#include "engine/ui/Gui.h"
#include "engine/ui/ImGuiLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ImGuiFont, DejaVuCoversLatinExtendedAndCyrillic) {
    Engine::Log::Capture capture;
    Engine::ImGuiLayer layer(Engine::ImGuiLayer::DefaultFontPath, 18);
    ASSERT_TRUE(layer.HasCustomFont());
    layer.NewFrame(1.0 / 60, 320, 180);
    ImFont* font = ImGui::GetFont();
    for (ImWchar c : {ImWchar('A'), ImWchar(0x00E9), ImWchar(0x0142), ImWchar(0x011F), ImWchar(0x0416),
                      ImWchar(0x0451), ImWchar(0x2026)}) {
        EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
    }
    layer.Render();
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 0u);
}

TEST(ImGuiFont, AMissingOrDamagedFontLogsOneLineAndFallsBack) {
    const auto damaged = std::filesystem::temp_directory_path() / "iw-damaged-font.ttf";
    std::ofstream(damaged) << "this is not a font";
    for (const std::string& path : {std::string("/nonexistent/NoSuchFont.ttf"), damaged.string()}) {
        Engine::Log::Capture capture;
        Engine::ImGuiLayer layer(path, 18);
        EXPECT_FALSE(layer.HasCustomFont());
        EXPECT_EQ(capture.Entries().size(), 1u) << path;
        EXPECT_TRUE(capture.Contains(path));
        layer.NewFrame(1.0 / 60, 320, 180); // still draws with the built-in font
        EXPECT_NE(ImGui::GetFont(), nullptr);
        layer.Render();
    }
    std::filesystem::remove(damaged);
}

struct Drawer final : Engine::IGuiDrawer {
    std::function<void()> Body;
    int Calls = 0;
    void OnGui() override {
        ++Calls;
        if (Body) {
            Body();
        }
    }
};

TEST(GuiDrawers, DrawInOrderAndARemovedOneIsNotCalledAgain) {
    Engine::Gui::Clear();
    std::vector<int> order;
    Drawer late, early, removed, thrower;
    late.Body = [&] {
        order.push_back(2);
        Engine::Gui::Remove(&removed);
    };
    early.Body = [&] { order.push_back(1); };
    removed.Body = [&] { order.push_back(3); };
    thrower.Body = [] { throw std::runtime_error("drawer fault"); };
    Engine::Gui::Add(&late, 5);
    Engine::Gui::Add(&removed, 5);
    Engine::Gui::Add(&thrower, 6);
    Engine::Gui::Add(&early, -1);
    Engine::Gui::Add(&early, -1); // once only

    Engine::ImGuiLayer layer("/nonexistent/font.ttf", 13);
    Engine::Log::Capture capture;
    layer.NewFrame(1.0 / 60, 320, 180);
    Engine::Gui::DrawAll();
    layer.Render();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(early.Calls, 1);
    EXPECT_TRUE(capture.Contains("drawer fault"));
    Engine::Gui::Clear();
}

// A window that fills the left half of a 320x180 screen.
struct LeftPanel final : Engine::IGuiDrawer {
    void OnGui() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(160, 180));
        ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::TextUnformatted("Ёлка");
        ImGui::End();
    }
};

class PointerProbe final : public Engine::Behaviour {
public:
    std::vector<bool> OverUI;

protected:
    void Update() override { OverUI.push_back(Engine::Input::IsPointerOverUI()); }
};

TEST(GuiDrawers, ThePointerOverUITestFollowsThePointerInTheSameFrame) {
    Engine::Application::ClearQuitSignal();
    Engine::Gui::Clear();
    LeftPanel panel;
    Engine::Gui::Add(&panel);
    Engine::Runtime runtime;
    auto& probe = runtime.CreateObject("Probe").AddComponent<PointerProbe>();
    auto backend = std::make_unique<Engine::HeadlessPlatform>(320, 180);
    auto* platform = backend.get();
    Engine::AppConfig config;
    config.Headless = true;
    config.MaxFrames = 4;
    Engine::Application app(runtime, config, std::move(backend));
    ASSERT_TRUE(app.Start());
    using Engine::PlatformEvent;
    using T = Engine::PlatformEventType;
    platform->Script(1, PlatformEvent::Mouse(T::MouseMove, 50, 50));
    platform->Script(2, PlatformEvent::Mouse(T::MouseMove, 250, 50));
    platform->Script(3, PlatformEvent::Mouse(T::MouseMove, 100, 170));
    app.Run();
    EXPECT_EQ(probe.OverUI, (std::vector<bool>{false, true, false, true}));
    app.Shutdown();
    Engine::Gui::Clear();
}

// A button in the top-left corner that counts its clicks.
struct ButtonPanel final : Engine::IGuiDrawer {
    int Clicks = 0;
    void OnGui() override {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(160, 100));
        ImGui::Begin("Buttons", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::SetCursorPos(ImVec2(10, 10));
        if (ImGui::Button("Build", ImVec2(100, 40))) {
            ++Clicks;
        }
        ImGui::End();
    }
};

TEST(GuiDrawers, APressAndReleaseInsideOneFrameIsStillAClick) {
    Engine::Application::ClearQuitSignal();
    Engine::Gui::Clear();
    ButtonPanel panel;
    Engine::Gui::Add(&panel);
    Engine::Runtime runtime;
    auto backend = std::make_unique<Engine::HeadlessPlatform>(320, 180);
    auto* platform = backend.get();
    Engine::AppConfig config;
    config.Headless = true;
    config.MaxFrames = 8;
    Engine::Application app(runtime, config, std::move(backend));
    ASSERT_TRUE(app.Start());
    using Engine::PlatformEvent;
    using T = Engine::PlatformEventType;
    platform->Script(1, PlatformEvent::Mouse(T::MouseMove, 50, 30));
    // A quick tap: both edges arrive before the frame polls them.
    platform->Script(3, PlatformEvent::Mouse(T::MouseDown, 50, 30));
    platform->Script(3, PlatformEvent::Mouse(T::MouseUp, 50, 30));
    // A touch tap the same way.
    platform->Script(6, PlatformEvent::Touch(T::TouchDown, 1, 60, 35));
    platform->Script(6, PlatformEvent::Touch(T::TouchUp, 1, 60, 35));
    app.Run();
    EXPECT_EQ(panel.Clicks, 2);
    app.Shutdown();
    Engine::Gui::Clear();
}

// Counts the UI frames it was drawn in.
struct CountingPanel final : Engine::IGuiDrawer {
    int Frames = 0;
    void OnGui() override {
        ++Frames;
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(160, 100));
        ImGui::Begin("Counted", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::End();
    }
};

// Headless, nobody sees the UI: it is built on the first frame, on frames with input (first once for
// the state as it is, then in the frame) and a few after, and whenever something reads what it drew.
TEST(GuiDrawers, HeadlessTheUiIsBuiltOnlyWhenAFrameOrAReaderNeedsIt) {
    Engine::Application::ClearQuitSignal();
    Engine::Gui::Clear();
    CountingPanel panel;
    Engine::Gui::Add(&panel);
    Engine::Runtime runtime;
    auto backend = std::make_unique<Engine::HeadlessPlatform>(320, 180);
    auto* platform = backend.get();
    Engine::AppConfig config;
    config.Headless = true;
    Engine::Application app(runtime, config, std::move(backend));
    ASSERT_TRUE(app.Start());
    app.RunFrame();
    EXPECT_EQ(panel.Frames, 1);
    for (int i = 0; i < 30; ++i) {
        app.RunFrame();
    }
    EXPECT_EQ(panel.Frames, 1);
    EXPECT_FALSE(app.UiFresh());
    // A reader asks: built once for now, and not again until a frame has run.
    Engine::Gui::EnsureFresh();
    Engine::Gui::EnsureFresh();
    EXPECT_EQ(panel.Frames, 2);
    EXPECT_TRUE(app.UiFresh());
    app.RunFrame();
    EXPECT_EQ(panel.Frames, 2);
    // Input after frames without the UI: built for the state as it is, then in the frame itself.
    platform->Script(app.FramesRun(),
                     Engine::PlatformEvent::Mouse(Engine::PlatformEventType::MouseMove, 50, 50));
    app.RunFrame();
    EXPECT_EQ(panel.Frames, 4);
    for (int i = 0; i < 30; ++i) {
        app.RunFrame();
    }
    const int afterInput = panel.Frames;
    EXPECT_GT(afterInput, 4);
    EXPECT_LT(afterInput, 10);
    // A picture needs the UI of the frame it shows.
    Engine::Image image;
    EXPECT_TRUE(app.CaptureFrame(image));
    EXPECT_EQ(panel.Frames, afterInput + 1);
    app.Shutdown();
    Engine::Gui::Clear();
}

} // namespace
