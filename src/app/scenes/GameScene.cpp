#include "app/scenes/GameScene.h"

#include "app/StartupWarmup.h"
#include "app/scenes/FigureAnimationsSetting.h"
#include "app/scenes/GameSoundsWiring.h"
#include "app/scenes/GameWindowsWiring.h"
#include "app/scenes/HudAnswers.h"
#include "app/scenes/RewardWindows.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Initialization/Initializer.h"
#include "movement/Level/LevelRoot.h"
#include "movement/Visitors/VisitorAnimation.h"
#include "prison_world/Acruals/ProfitAccrual.h"
#include "prison_world/PrisonWorld.h"
#include "startup/Core/GameInfo.h"
#include "startup/StartupScene.h"
#include "ui/Core/UiElement.h"
#include "ui/GameWindows/GameUi.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Hud/Hud.h"
#include "ui/Hud/ProfitAccrualDisplay.h"
#include "ui/Widgets/Animations.h"
#include "world_state/Core/WorldState.h"
#include "world_view/GameLevel.h"
#include "world_view/LevelSelection.h"

namespace Game::App {

namespace {

// A HUD piece by its widget id, for the answers that pop it.
UI::UiElement* FindWidget(Engine::Runtime& runtime, std::string_view id) {
    for (auto* element : runtime.FindObjectsOfType<UI::UiElement>(true)) {
        if (element->WidgetId() == id) {
            return element;
        }
    }
    return nullptr;
}

// A quarter-second pop (1 to `scale` and back) of a HUD piece, or null without the piece.
Vorn::Animations::ScaleAnimation* AddPop(Engine::GameObject& object, UI::UiElement* target, float scale) {
    if (target == nullptr) {
        return nullptr;
    }
    auto& pop = object.AddComponent<Vorn::Animations::ScaleAnimation>();
    pop.SetTarget(target);
    pop.Setup(0.12f, 1.0f, scale);
    return &pop;
}

// Money coming in flies to the HUD's money: the prisoners' payments from the prison, rewards with
// their coins; the money's pill pulses as each lands. A mission completed pops the missions button,
// the ×2 bonus starting or ending pops its status.
void WireHudAnswers(Engine::Runtime& runtime, const UI::GameWindows::GameUi& ui) {
    if (ui.Hud == nullptr) {
        return;
    }
    Engine::GameObject& object = runtime.CreateObject("Money answers", &ui.Hud->GetGameObject());
    Vorn::Animations::ScaleAnimation* pulse = AddPop(object, ui.Hud->Money(), 1.1f);
    auto& display = object.AddComponent<UI::Hud::ProfitAccrualDisplay>();
    display.Setup(ui.Hud->Money(), pulse);
    if (auto* accrual = runtime.FindObjectOfType<Acruals::ProfitAccrual>(true)) {
        display.Listen(&accrual->Accrued());
    }
    auto& answers = object.AddComponent<HudAnswers>();
    answers.SetDisplay(&display);
    answers.SetPops(AddPop(object, FindWidget(runtime, "missions"), 1.18f),
                    AddPop(object, FindWidget(runtime, "doubleprofit"), 1.15f));
}

} // namespace

void BuildGameScene(Engine::Runtime& runtime) {
    Startup::BuildGameSceneStartup(runtime);
    GameWorld::RegisterPrisonWorldTemplates(runtime);
    Game::Level::LevelRoot* level =
        WorldView::BuildGameLevel(runtime, StartupWarmup::Level(WorldView::GameLevelPath));
    if (level == nullptr) {
        // Without a usable layout the game still runs (the state goes on earning); show the grass.
        Engine::Log::Error("[Game] The prison layout could not be built; the game scene is empty");
        Engine::GameObject& camera = runtime.CreateObject("Main Camera");
        auto& view = camera.AddComponent<Engine::Camera>();
        view.SetOrthographicSize(9);
        view.SetBackgroundColor(Engine::Color::Hex(0x3E5C3A));
        return;
    }
    // The prison world binds the layout to the state between building the level and drawing it.
    Core::GameInfo* gameInfo = Core::GameInfo::Instance();
    if (gameInfo != nullptr && gameInfo->World() != nullptr) {
        GameWorld::BuildPrisonWorld(runtime, *level, *gameInfo->World());
    } else {
        Engine::Log::Error("[Game] The game state is not loaded; the prison is not bound to it");
    }
    Core::World::WorldState* world = gameInfo != nullptr ? gameInfo->World() : nullptr;
    WorldView::DrawGameLevel(runtime, *level, world);
    const WorldView::LevelSelection selection = WorldView::BuildLevelSelection(runtime, *level, world);
    const UI::GameWindows::GameUi ui =
        UI::GameWindows::BuildGameUi(runtime, &Vorn::Initialization::Initializer::Initialized());
    WireGameWindows(runtime, ui, selection);
    if (gameInfo != nullptr) {
        BuildRewardWindows(runtime, *gameInfo, ui, selection);
    }
    WireGameSounds(runtime);
    WireHudAnswers(runtime, ui);
    // The figures walk with the player's character-animations setting.
    level->GetGameObject().AddComponent<FigureAnimationsSetting>().SetHandler(
        runtime.FindObjectOfType<Visitors::VisitorsAnimatorHandler>(true));
    UI::GameWindows::WindowsConfig::Current().ReportUnknownAnimationIds(runtime);
}

} // namespace Game::App
