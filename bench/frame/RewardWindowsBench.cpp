// The other game windows' interface cost per frame, headless, in the full prison: nothing open
// (argument 0), then the prisoners window (1), the rate-the-game prompt (2), the offline earnings
// window (3), the missions window (4) and the money bonus window (5), each past its opening animation.
// The difference to argument 0 is what building that window's draw lists costs each frame.
#include "FullPrison.h"

#include "engine/platform/headless/HeadlessPlatform.h"
#include "rewards/Windows/MoneyBonusWindow.h"
#include "rewards/Windows/RateGameWindow.h"
#include "ui/Windows/Missions/MissionsWindow.h"
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"
#include "ui/Windows/Prisoners/PrisonersWindow.h"

#include <benchmark/benchmark.h>

namespace {

template <class W> bool OpenWindow(Engine::Runtime& runtime) {
    W* window = runtime.FindObjectOfType<W>(true);
    if (window == nullptr) {
        return false;
    }
    if constexpr (std::is_same_v<W, Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow>) {
        window->Open(120.0, 12345.0);
    } else {
        window->Open();
    }
    return true;
}

void HeadlessGameFrameWithGameWindow(benchmark::State& state) {
    Bench::FullPrison game;
    std::string error;
    if (!Bench::StartGame(game, std::make_unique<Engine::HeadlessPlatform>(1280, 720), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Bench::GrowFullPrison(game);
    bool opened = true;
    switch (state.range(0)) {
    case 1:
        opened = OpenWindow<Game::UI::Windows::Prisoners::PrisonersWindow>(game.Runtime);
        break;
    case 2:
        opened = OpenWindow<Game::Purchasing::UI::Windows::RateGameWindow>(game.Runtime);
        break;
    case 3:
        opened = OpenWindow<Game::UI::Windows::OfflineEarnings::OfflineEarningsWindow>(game.Runtime);
        break;
    case 4:
        opened = OpenWindow<Game::UI::Windows::Missions::MissionsWindow>(game.Runtime);
        break;
    case 5:
        opened = OpenWindow<Game::Purchasing::UI::Windows::MoneyBonusWindow>(game.Runtime);
        break;
    default:
        break;
    }
    if (!opened) {
        state.SkipWithError("no such window");
        return;
    }
    for (int i = 0; i < 60; ++i) { // past the opening animation
        game.App->RunFrame();
    }
    for (auto _ : state) {
        game.App->RunFrame();
    }
}

} // namespace

BENCHMARK(HeadlessGameFrameWithGameWindow)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
