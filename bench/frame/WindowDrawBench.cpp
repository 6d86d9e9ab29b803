// Where a window frame of the full prison goes, at 1280x720 and 1920x1080, by day, in the night's
// light and with the room window open (run under Xvfb; set SDL_RENDER_DRIVER=software for SDL's
// software renderer, leave it unset for llvmpipe): the whole frame, then the last frame's draw
// lists rasterised again part by part — the cached static tiles, the world drawn each frame
// (people, vans, marks), the UI — and the present.
// IW_BENCH_SHOTS=DIR writes a picture of the frame at each size into DIR (by day also zoomed in and out).
#include "FullPrison.h"

#include "engine/camera/Camera.h"
#include "engine/platform/SdlRenderTarget.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/time/Time.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_state/Core/BusinessState.h"
#include "world_view/DayNightLight.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The commands of `list` that `keep` picks, as a list of their own (buffers shared by copy).
void CopyCommands(const ImDrawList& list, ImDrawList& out, bool (*keep)(const ImDrawCmd&)) {
    out.CmdBuffer.clear();
    out.VtxBuffer = list.VtxBuffer;
    out.IdxBuffer = list.IdxBuffer;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback == nullptr && cmd.ElemCount > 0 && keep(cmd)) {
            out.CmdBuffer.push_back(cmd);
        }
    }
}

bool IsTile(const ImDrawCmd& cmd) {
    return cmd.TextureId != ImGui::GetIO().Fonts->TexID;
}
bool IsShape(const ImDrawCmd& cmd) {
    return cmd.TextureId == ImGui::GetIO().Fonts->TexID;
}

double RenderLists(Engine::SdlRenderTarget& target, ImDrawData& frame, ImDrawList** lists, int count) {
    ImDrawData data = frame;
    data.CmdLists = lists;
    data.CmdListsCount = count;
    const auto start = Clock::now();
    target.Submit(data);
    SDL_RenderFlush(target.Renderer());
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void WindowFrameParts(benchmark::State& state) {
    if (!HasDisplay()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::SdlPlatform>("Idle Warden", width, height), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    Engine::Time::SetTargetFrameRate(0); // measure the frame, not the pacing
    const bool night = state.range(2) != 0;
    if (state.range(3) != 0) {
        // The room window open on the room with the longest list, over the modal overlay.
        auto* window = game.Runtime.FindObjectOfType<Game::UI::Windows::Room::RoomWindow>(true);
        auto* business = Game::Core::World::BusinessState::Instance();
        Game::Core::World::Rooms::RoomState* largest = nullptr;
        int items = 0;
        if (business != nullptr) {
            for (auto& room : business->Rooms()) {
                const int count = 1 + room.Service().Count() + room.Content().Count();
                if (count > items) {
                    items = count;
                    largest = &room;
                }
            }
        }
        if (window == nullptr || largest == nullptr) {
            state.SkipWithError("no room window");
            return;
        }
        window->Open(*largest);
    }
    if (night) {
        // The night's light held on the camera (the world clock would change it at dawn).
        if (auto* light = game.Runtime.FindObjectOfType<Game::WorldView::DayNightLight>(false)) {
            light->SetEnabled(false);
        }
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            camera->SetTint(Game::WorldView::DayNightLight::TintAt(23.0));
        }
    }
    for (int i = 0; i < 120; ++i) {
        game.App->RunFrame();
    }
    auto* target = static_cast<Engine::SdlRenderTarget*>(game.App->Platform().Textures());
    SDL_Renderer* renderer = target != nullptr ? target->Renderer() : nullptr;
    double frame = 0, tiles = 0, world = 0, ui = 0, present = 0;
    double worldVertices = 0, uiVertices = 0, uiTriangles = 0, uiRects = 0, uiHidden = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        game.App->RunFrame();
        frame += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ++n;
        ImDrawData* data = ImGui::GetDrawData();
        if (renderer == nullptr || data == nullptr || data->CmdListsCount == 0) {
            continue;
        }
        // The first list is the background one, where the world is drawn; the rest are the UI's.
        ImDrawList* background = data->CmdLists[0];
        ImDrawList part(ImGui::GetDrawListSharedData());
        ImDrawList* one[] = {&part};
        SDL_RenderClear(renderer);
        CopyCommands(*background, part, IsTile);
        tiles += RenderLists(*target, *data, one, 1);
        CopyCommands(*background, part, IsShape);
        world += RenderLists(*target, *data, one, 1);
        ui += RenderLists(*target, *data, data->CmdLists + 1, data->CmdListsCount - 1);
        uiTriangles += double(target->LastSubmitCounts().Triangles);
        uiRects += double(target->LastSubmitCounts().Rects);
        uiHidden += double(target->LastSubmitCounts().Hidden);
        const auto shown = Clock::now();
        SDL_RenderPresent(renderer);
        present += std::chrono::duration<double, std::milli>(Clock::now() - shown).count();
        worldVertices += background->VtxBuffer.Size;
        for (int i = 1; i < data->CmdListsCount; ++i) {
            uiVertices += data->CmdLists[i]->VtxBuffer.Size;
        }
    }
    const double count = n > 0 ? double(n) : 1.0;
    state.counters["frame_ms"] = frame / count;
    state.counters["tiles_ms"] = tiles / count;
    state.counters["world_ms"] = world / count;
    state.counters["ui_ms"] = ui / count;
    state.counters["present_ms"] = present / count;
    state.counters["world_vtx"] = worldVertices / count;
    state.counters["ui_vtx"] = uiVertices / count;
    state.counters["ui_tris"] = uiTriangles / count;
    state.counters["ui_rects"] = uiRects / count;
    state.counters["ui_hidden"] = uiHidden / count;
    state.counters["prisoners"] = game.Prisoners;
    state.counters["backdrop"] = game.App->World().Cache().ShowedBackdrop() ? 1 : 0;
    state.SetLabel(game.App->Platform().RendererName());
    // IW_BENCH_SHOTS=DIR keeps a picture of the measured frame, to compare looks before and after.
    if (const char* shots = std::getenv("IW_BENCH_SHOTS")) {
        game.App->RunFrame();
        const std::string name = std::string(shots) + "/window-" + std::to_string(width) + "x" +
                                 std::to_string(height) + (night ? "-night" : "") +
                                 (state.range(3) != 0 ? "-room" : "");
        game.App->WriteScreenshot(name + ".png");
        // Zoomed in and out as well, the frames run until the tiles of the new zoom are made.
        if (Engine::Camera* camera = Engine::Camera::Main(); camera != nullptr && state.range(3) == 0) {
            const float size = camera->OrthographicSize();
            for (const auto& [factor, suffix] : {std::pair{0.4f, "-in"}, std::pair{1.8f, "-out"}}) {
                camera->SetOrthographicSize(size * factor);
                for (int i = 0; i < 30; ++i) {
                    game.App->RunFrame();
                }
                game.App->WriteScreenshot(name + suffix + ".png");
            }
            camera->SetOrthographicSize(size);
        }
    }
}
BENCHMARK(WindowFrameParts)
    ->ArgNames({"w", "h", "night", "room"})
    ->Args({1280, 720, 0, 0})
    ->Args({1920, 1080, 0, 0})
    ->Args({1280, 720, 1, 0})
    ->Args({1920, 1080, 1, 0})
    ->Args({1280, 720, 0, 1})
    ->Args({1920, 1080, 0, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
