// Headless frame costs: an empty frame, and a frame drawing many filled shapes in software.
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderComponents.h"

#include <benchmark/benchmark.h>
#include <imgui.h>

namespace {

std::unique_ptr<Engine::Application> OpenHeadless(Engine::Runtime& runtime) {
    Engine::AppConfig config;
    config.Headless = true;
    auto app = std::make_unique<Engine::Application>(runtime, config,
                                                     std::make_unique<Engine::HeadlessPlatform>(1280, 720));
    app->Start();
    return app;
}

// One whole frame of an empty scene, no screenshot: events, input, ImGui frame, runtime step (the
// world is not drawn headless unless a picture is asked for).
void EmptyHeadlessFrame(benchmark::State& state) {
    Engine::Runtime runtime;
    auto app = OpenHeadless(runtime);
    runtime.CreateObject("Camera").AddComponent<Engine::Camera>();
    for (auto _ : state) {
        app->RunFrame();
    }
    app->Shutdown();
}
BENCHMARK(EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

void AddShapes(Engine::Runtime& runtime, int count) {
    auto& camera = runtime.CreateObject("Camera").AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(20);
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& o = runtime.CreateObject("Shape");
        o.SetPosition({float(i % 40) - 20, 0, float(i / 40) - 12});
        auto& shape = o.AddComponent<Engine::ShapeRenderer>();
        if (i % 2 == 0) {
            shape.SetRectangle(0.8f, 0.8f);
        } else {
            shape.SetCircle(0.4f);
        }
        shape.SetColor(Engine::Color::Hex(0x3060C0 + i * 97, 0.9f));
        shape.SetSortingOrder(i % 3);
    }
}

// Building the world's draw list for 1,000 filled shapes (no pixels). A headless frame builds none,
// so the list is built here as a picture or the window would.
void ThousandShapesDrawList(benchmark::State& state) {
    Engine::Runtime runtime;
    auto app = OpenHeadless(runtime);
    AddShapes(runtime, 1000);
    app->RunFrame();
    ImDrawList list(ImGui::GetDrawListSharedData());
    const Engine::CameraView view = Engine::Camera::Main()->View();
    for (auto _ : state) {
        list._ResetForNewFrame();
        list.PushClipRectFullScreen();
        list.PushTextureID(ImGui::GetIO().Fonts->TexID);
        app->World().Draw(list, view);
    }
    app->Shutdown();
}
BENCHMARK(ThousandShapesDrawList)->Unit(benchmark::kMicrosecond);

// The same frame rasterised by SDL's software renderer into the 1280x720 target and read back.
void ThousandShapesSoftwareRaster(benchmark::State& state) {
    Engine::Runtime runtime;
    auto app = OpenHeadless(runtime);
    AddShapes(runtime, 1000);
    Engine::Image image;
    for (auto _ : state) {
        app->RunFrame();
        app->CaptureFrame(image);
    }
    app->Shutdown();
}
BENCHMARK(ThousandShapesSoftwareRaster)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
