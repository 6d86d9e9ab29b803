#include "app/scenes/PreloadScene.h"

#include "app/scenes/GameScene.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderComponents.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <memory>

namespace Game::App {

namespace {

constexpr float BarWidth = 6.0f; // world units
constexpr double WaitSeconds = 1.0;

// Shows the title for a moment, then loads the game scene in the background and fills the bar with
// the load's progress. The real preload flow replaces this.
class PreloadPlaceholder final : public Engine::Behaviour {
public:
    explicit PreloadPlaceholder(Engine::ShapeRenderer& bar) : _bar(bar) {}

protected:
    void Update() override {
        _waited += Engine::Time::DeltaTime();
        float progress = float(std::min(1.0, _waited / WaitSeconds)) * 0.5f;
        if (_waited >= WaitSeconds && !_load) {
            _load = GetRuntime().Scenes().LoadSceneAsync(GameSceneIndex);
        }
        if (_load) {
            progress = 0.5f + 0.5f * _load->Progress();
        }
        const float width = BarWidth * progress;
        _bar.SetRectangle(width, 0.3f);
        _bar.SetOffset({(width - BarWidth) * 0.5f, 0, 0});
    }

private:
    Engine::ShapeRenderer& _bar;
    double _waited = 0; // seconds
    std::shared_ptr<Engine::AsyncOperation> _load;
};

} // namespace

void BuildPreloadScene(Engine::Runtime& runtime) {
    Engine::GameObject& camera = runtime.CreateObject("Main Camera");
    auto& view = camera.AddComponent<Engine::Camera>();
    view.SetOrthographicSize(5);
    view.SetBackgroundColor(Engine::Color::Hex(0x1B1F27));

    Engine::GameObject& title = runtime.CreateObject("Title");
    title.SetPosition({0, 0, 1.2f});
    auto& label = title.AddComponent<Engine::LabelRenderer>();
    label.SetText("Idle Warden");
    label.SetSize(1.0f);
    label.SetColor(Engine::Color::Hex(0xF2E6C9));

    Engine::GameObject& loading = runtime.CreateObject("Loading Bar");
    loading.SetPosition({0, 0, -1.0f});
    auto& frame = loading.AddComponent<Engine::ShapeRenderer>();
    frame.SetRectangle(BarWidth + 0.2f, 0.5f);
    frame.SetFilled(false);
    frame.SetColor(Engine::Color::Hex(0x8A93A6));
    auto& bar = loading.AddComponent<Engine::ShapeRenderer>();
    bar.SetRectangle(0, 0.3f);
    bar.SetColor(Engine::Color::Hex(0xE0A458));
    bar.SetSortingOrder(1);
    loading.AddComponent<PreloadPlaceholder>(bar);
}

} // namespace Game::App
