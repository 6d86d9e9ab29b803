#include "startup/StartupScene.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "framework/Initialization/Initializer.h"
#include "framework/Timers/TimerTicker.h"
#include "framework/Update/GlobalUpdate.h"
#include "framework/Update/PauseGame.h"
#include "saving/SaveLoad.h"
#include "saving/SavingGame.h"
#include "startup/Core/GameInfo.h"
#include "startup/Core/GameInfoInitializer.h"
#include "startup/Core/TutorialInfoProgress.h"
#include "startup/Preloading/Preload.h"
#include "startup/Preloading/PreloadWindow.h"
#include "tutorial/Core/TutorialBeginner.h"
#include "tutorial/Script/TutorialBuilder.h"
#include "ui/Audio/Audio.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Notifications/Notification.h"
#include "ui/Settings/GameSettings.h"

namespace Game::Startup {
namespace {

constexpr int WindowOrder = 10000; // above everything the game scene draws

} // namespace

void BuildPreloadScene(Engine::Runtime& runtime) {
    Engine::GameObject& camera = runtime.CreateObject("Main Camera");
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(5);
    view.SetBackgroundColor(Engine::Color::Hex(0x1B1F27));

    // The state root and its savers live for the whole run.
    Engine::GameObject& state = runtime.CreateObject("Game State");
    state.MarkSurviveSceneChange();
    state.AddComponent<Vorn::Update::GlobalUpdate>();
    // The settings come before the game state that loads them, and the localization before any text.
    state.AddComponent<Game::Settings::GameSettings>();
    state.AddComponent<Game::UI::Localization>();
    Game::Sounds::BuildAudio(state);
    state.AddComponent<Game::Notifications::Notification>().SetNotifications(
        Game::Notifications::Notification::LoadList());
    auto& gameInfo = state.AddComponent<Game::Core::GameInfo>();
    auto& saveLoad = state.AddComponent<Game::Core::Saving::SaveLoad>();
    saveLoad.SetGameInfo(&gameInfo);
    auto& savingGame = state.AddComponent<Game::Core::Saving::SavingGame>();
    savingGame.SetGameInfo(&gameInfo);
    savingGame.SetSaveLoad(&saveLoad);

    // The preload window stays until the game scene is initialized, then destroys its root.
    Engine::GameObject& root = runtime.CreateObject("Preload UI");
    root.MarkSurviveSceneChange();
    Engine::GameObject& background = runtime.CreateObject("Background", &root);
    auto& cover = background.AddComponent<Engine::ShapeRenderer>();
    cover.SetRectangle(1000.0f, 1000.0f); // covers any camera the game scene brings
    cover.SetColor(Engine::Color::Hex(0x1B1F27, 0.0f));
    cover.SetSortingOrder(WindowOrder);
    Engine::GameObject& title = runtime.CreateObject("Title", &root);
    title.SetPosition({0, 0, 0.6f});
    auto& label = title.AddComponent<Engine::LabelRenderer>();
    label.SetText("Idle Warden");
    label.SetSize(1.0f);
    label.SetColor(Engine::Color::Hex(0xF2E6C9));
    label.SetSortingOrder(WindowOrder + 1);
    Engine::GameObject& hint = runtime.CreateObject("Loading", &root);
    hint.SetPosition({0, 0, -0.8f});
    auto& hintLabel = hint.AddComponent<Engine::LabelRenderer>();
    hint.AddComponent<Game::UI::LocalizedTmp>(Game::UI::Loc("loading"));
    hintLabel.SetSize(0.4f);
    hintLabel.SetColor(Engine::Color::Hex(0x8A93A6));
    hintLabel.SetSortingOrder(WindowOrder + 1);

    auto& window = root.AddComponent<Preloading::UI::PreloadWindow>();
    window.SetBackground(&cover);
    window.SetParent(&root);
    window.AddFadingLabel(&label);
    window.AddFadingLabel(&hintLabel);
    root.AddComponent<Preloading::Preload>().SetPreloadWindow(&window);
}

void BuildGameSceneStartup(Engine::Runtime& runtime) {
    // The shared ticker (switched on by the prison world once its visitors are rebuilt) and the
    // measure of time spent in the background.
    Engine::GameObject& clocks = runtime.CreateObject("Clocks");
    clocks.AddComponent<Vorn::Time::Timer::TimerTicker>();
    clocks.AddComponent<Vorn::Update::PauseGame>();

    Engine::GameObject& object = runtime.CreateObject("Initializer");
    auto& initializer = object.AddComponent<Vorn::Initialization::Initializer>();
    object.AddComponent<Game::Core::GameInfoInitializer>().SetInitializer(&initializer);
    // The tutorial runs once the scene is initialized; its finishing step starts the world clock (on
    // every start, also when the tutorial was completed before) and the save keeps that it is done.
    auto& progress = object.AddComponent<Core::TutorialInfoProgress>();
    Core::GameInfo* gameInfo = Core::GameInfo::Instance();
    Game::Tutorial::TutorialContext context{gameInfo != nullptr ? gameInfo->World() : nullptr, &progress};
    Game::Tutorial::TutorialBeginner& tutorial = Game::Tutorial::BuildTutorial(runtime, context);
    tutorial.Ended().Subscribe([] {
        if (auto* saving = Game::Core::Saving::SavingGame::Instance()) {
            saving->Save();
        }
    });
    initializer.AddThreadInitializationComponent(&tutorial);
}

} // namespace Game::Startup
