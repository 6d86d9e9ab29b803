/*
 * Puts the game scene's interface together in one call and returns pointers to its main
 * components. The theme, window register, HUD and settings are built with or without a game state;
 * the windows after them take the business, money and gems from that state and are skipped when
 * there is none. The HUD must exist before the prisoners window, whose button is placed under it.
 * Last, the two windows with a start-up step go to the scene's initializer or run on the spot.
 */
#include "ui/GameWindows/GameUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Hud/Hud.h"
#include "ui/Settings/SettingsWindow.h"
#include "ui/Style/Theme.h"
#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"
#include "ui/Windows/Opening/PrisonSectorOpeningWindow.h"
#include "ui/Windows/Opening/RoomOpeningWindow.h"
#include "ui/Windows/Prisoners/PrisonersWindow.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "ui/Windows/WindowActivity.h"
#include "ui/Windows/WindowFrame.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/WorldState.h"
#include "world_state/Shared/GameCurrency.h"

namespace Game::UI::GameWindows {

GameUi BuildGameUi(Engine::Runtime& runtime, Vorn::Sink<>* initialized) {
    Engine::Runtime::BuildScope scope(runtime);
    Style::ApplyImGuiTheme();
    GameUi ui;
    Engine::GameObject& root = runtime.CreateObject("UI");
    ui.Activity = &root.AddComponent<Windows::WindowActivity>();
    // With a null sink the register is still created, but nothing here switches the Back key on.
    if (initialized != nullptr) {
        ui.Activity->SwitchOnWith(*initialized);
    }
    ui.Hud = &runtime.CreateObject("HUD").AddComponent<Hud::Hud>();
    ui.Hud->Build(runtime);

    Windows::Settings::BuildSettingsUi(runtime); // the settings button, window and language window
    auto* world = Core::World::WorldState::Instance();
    // Returning here leaves the room, opening and prisoners pointers null while Activity and Hud
    // are set, so callers must test them before use.
    if (world == nullptr) {
        Engine::Log::Error("[GameUi] No game state: the room and opening windows are not built");
        return ui;
    }
    auto& business = world->Business();
    auto& money = world->Currency().Money();
    auto& gems = world->Currency().Gems();
    using namespace Windows;
    // One frame variable serves all the windows in turn: each AddFramedWindow call is followed at
    // once by the Build that takes the same frame, so keep every such pair together.
    WindowFrame frame;
    ui.Room = &AddFramedWindow<Room::RoomWindow>(runtime, "RoomWindow", Style::Icon::Room,
                                                 Room::RoomWindow::Width, Room::RoomWindow::Height, frame);
    ui.Room->Build(runtime, frame, business, money, &world->Content().Metrics);
    ui.RoomOpening = &AddFramedWindow<Opening::RoomOpeningWindow>(
        runtime, "RoomOpeningWindow", Style::Icon::Build, Opening::OpeningWindow::Width,
        Opening::OpeningWindow::Height, frame);
    ui.RoomOpening->Build(runtime, frame, business, money, gems);
    ui.BlockOpening = &AddFramedWindow<Opening::PrisonBlockOpeningWindow>(
        runtime, "PrisonBlockOpeningWindow", Style::Icon::Build, Opening::OpeningWindow::Width,
        Opening::OpeningWindow::Height, frame);
    ui.BlockOpening->Build(runtime, frame, business, money, gems);
    ui.SectorOpening = &AddFramedWindow<Opening::PrisonSectorOpeningWindow>(
        runtime, "PrisonSectorOpeningWindow", Style::Icon::Build, Opening::OpeningWindow::Width,
        Opening::OpeningWindow::Height, frame);
    ui.SectorOpening->Build(runtime, frame, business, money, gems);
    const WindowsConfig& config = WindowsConfig::Current();
    // The pointers have three different types, so each is cast to the shared base to fit one list.
    for (Opening::OpeningWindow* opening : {static_cast<Opening::OpeningWindow*>(ui.RoomOpening),
                                            static_cast<Opening::OpeningWindow*>(ui.BlockOpening),
                                            static_cast<Opening::OpeningWindow*>(ui.SectorOpening)}) {
        opening->SetReduceTimeMinutsAds(config.ReduceTimeMinutsAds);
    }

    ui.Prisoners = &AddFramedWindow<Prisoners::PrisonersWindow>(
        runtime, "PrisonersWindow", Style::Icon::Prisoner, Prisoners::PrisonersWindow::Width,
        Prisoners::PrisonersWindow::Height, frame);
    ui.Prisoners->Build(runtime, frame, config.NeedIds);
    ui.Prisoners->Setup(&business.Prison());
    ui.Prisoners->BuildHudButton(runtime, ui.Hud->GetGameObject());

    // Start-up steps: the room window's pooled cards, the prisoners window's values.
    if (auto* initializer = runtime.FindObjectOfType<Vorn::Initialization::Initializer>(true)) {
        initializer->AddThreadInitializationComponent(ui.Room);
        initializer->AddThreadInitializationComponent(ui.Prisoners);
    } else {
        // Here both steps finish before this function returns; with an initializer they are only
        // registered, so the returned windows may still be waiting for their Init.
        ui.Room->Init();
        ui.Prisoners->Init();
    }
    return ui;
}

} // namespace Game::UI::GameWindows
