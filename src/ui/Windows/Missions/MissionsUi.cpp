/*
 * Assembles the missions window and the HUD checker that uses it, then arranges their start-up
 * steps. The window is built and given its missions before its Init can run, and the checker
 * receives the finished window.
 */
#include "ui/Windows/Missions/MissionsUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Initialization/Initializer.h"
#include "ui/Windows/Missions/MissionCompletedChecker.h"
#include "ui/Windows/Missions/MissionsWindow.h"
#include "ui/Windows/WindowFrame.h"

namespace Game::UI::Windows::Missions {

namespace {
constexpr float Width = 760; // layout units
// Header, footer and margins around the slots.
constexpr float Chrome = 64 + 84 + 36;
// Card height plus gap, the same 98 and 10 that the window's layout uses, so change both together.
// Four slots give 184 + 4 * 108 = 616 units.
constexpr float SlotHeight = 98 + 10;
} // namespace

MissionsUi BuildMissionsUi(Engine::Runtime& runtime, Engine::GameObject& hudRoot,
                           Core::World::Missions::MissionStateCollection& missions,
                           Vorn::Initialization::Initializer* initializer, int slotCount) {
    Engine::Runtime::BuildScope scope(runtime);
    MissionsUi ui;
    GameWindows::WindowFrame frame;
    // Zero or a negative count falls back to the default of 4.
    const int slots = slotCount > 0 ? slotCount : MissionsWindow::DefaultSlotCount;
    ui.Window = &GameWindows::AddFramedWindow<MissionsWindow>(runtime, "MissionsWindow", Style::Icon::Check,
                                                              Width, Chrome + slots * SlotHeight, frame);
    ui.Window->Build(runtime, frame, slots);
    ui.Window->Setup(&missions);
    ui.Checker = &hudRoot.AddComponent<MissionCompletedChecker>();
    ui.Checker->Build(runtime, hudRoot, ui.Window);
    if (initializer != nullptr) {
        // The window goes before the checker on both paths.
        initializer->AddThreadInitializationComponent(ui.Window);
        initializer->AddThreadInitializationComponent(ui.Checker);
    } else {
        ui.Window->Init();
        ui.Checker->Init();
    }
    return ui;
}

} // namespace Game::UI::Windows::Missions
