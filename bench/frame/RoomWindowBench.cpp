// The room window's interface cost per frame, headless: the full prison's frame with the window
// closed (argument 0) and open on the room with the longest list, every card shown (argument 1).
// The difference is what building the window's draw lists costs each frame.
#include "FullPrison.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_state/Core/BusinessState.h"

#include <benchmark/benchmark.h>

namespace {

void HeadlessGameFrameWithRoomWindow(benchmark::State& state) {
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    auto* window = game.Runtime.FindObjectOfType<Game::UI::Windows::Room::RoomWindow>(true);
    auto* business = Game::Core::World::BusinessState::Instance();
    if (window == nullptr || business == nullptr) {
        state.SkipWithError("no room window");
        return;
    }
    Game::Core::World::Rooms::RoomState* largest = nullptr;
    int items = 0;
    for (auto& room : business->Rooms()) {
        const int count = 1 + room.Service().Count() + room.Content().Count();
        if (count > items) {
            items = count;
            largest = &room;
        }
    }
    if (state.range(0) != 0 && largest != nullptr) {
        window->Open(*largest);
    }
    for (int i = 0; i < 60; ++i) { // past the opening animation and the list's first frame
        game.App->RunFrame();
    }
    state.counters["cards"] = window->ContentTab().ContentDisplay()->ShownCount();
    for (auto _ : state) {
        game.App->RunFrame();
    }
}

} // namespace

BENCHMARK(HeadlessGameFrameWithRoomWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
