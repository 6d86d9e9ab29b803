// The interface's build cost per frame, headless: three framed windows open with 200 widgets between
// them (texts, buttons, progress bars), drawn through Dear ImGui as every frame does. Nothing is
// rasterised: a headless frame without a screenshot pays only for building the draw lists.
#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// Text and a number; written with append, as GCC 12's -O3 warns wrongly on "literal" + std::string.
std::string Numbered(const char* text, int number) {
    std::string out(text);
    out += std::to_string(number);
    return out;
}

constexpr int Windows = 3;
constexpr int Widgets = 200;

void UiFrameWithThreeWindows(benchmark::State& state) {
    const bool recording = state.range(0) != 0;
    Engine::Runtime runtime;
    Engine::AppConfig config;
    config.Headless = true;
    Engine::Application app(runtime, config, std::make_unique<Engine::HeadlessPlatform>(1280, 720));
    if (!app.Start()) {
        state.SkipWithError("no headless backend");
        return;
    }
    Game::UI::UiRecorder::SetEnabled(recording);
    std::vector<Game::UI::Windows::Window*> windows;
    {
        Engine::Runtime::BuildScope scope(runtime);
        int made = 0;
        for (int w = 0; w < Windows; ++w) {
            Game::UI::GameWindows::WindowFrame frame;
            auto& window = Game::UI::GameWindows::AddFramedWindow<Game::UI::Windows::Window>(
                runtime, Numbered("Bench", w), Game::UI::Style::Icon::Room, 900 - 120 * w, 600 - 60 * w,
                frame);
            frame.Title->SetText(Numbered("Window ", w));
            windows.push_back(&window);
            made += 4; // title, close, and the frame's panels count as widgets too
            const int here = (Widgets - 12) / Windows;
            for (int i = 0; i < here; ++i, ++made) {
                Engine::GameObject& object = runtime.CreateObject("Widget", &frame.Body->GetGameObject());
                const float x = float((i % 4) * 150), y = float((i / 4) * 22 % 300);
                const std::string id = Numbered("w", i);
                switch (i % 3) {
                case 0: {
                    auto& text = object.AddComponent<Game::UI::Widgets::Text>();
                    text.SetText(Numbered("<color=#5E9E4A>+12</color> /h Энергия ", i));
                    text.SetRect(x, y, 140, 20);
                    text.SetWidgetId(id);
                    break;
                }
                case 1: {
                    auto& button = object.AddComponent<Game::UI::Widgets::Button>();
                    button.SetText("Upgrade 1.23K");
                    button.SetRect(x, y, 140, 20);
                    button.SetWidgetId(id);
                    break;
                }
                default: {
                    auto& bar = object.AddComponent<Game::UI::Widgets::ImageFillProgressBar>();
                    bar.SetRect(x, y, 140, 12);
                    bar.ResetValue(0.4);
                    bar.SetWidgetId(id);
                    break;
                }
                }
            }
        }
        state.counters["widgets"] = made;
    }
    for (auto* window : windows) {
        window->Open();
    }
    for (int i = 0; i < 30; ++i) { // past the opening animations
        app.RunFrame();
    }
    for (auto _ : state) {
        app.RunFrame();
    }
    Game::UI::UiRecorder::SetEnabled(false);
    app.Shutdown();
}

} // namespace

// Argument: 0 without the dump's recording (a normal run), 1 with it (scripted runs).
BENCHMARK(UiFrameWithThreeWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
