#pragma once
// PlacesOverlay: the places part of the F1 debug overlay: queue spots, wait-area rectangles, gathering
// zones and content spots, each labelled with how many visitors it holds, and a ring around every
// visitor a place holds, in the colour of its kind (queue orange, wait area blue, gathering green,
// content violet). Follows the debug overlay's switch; when hidden it does no work at all.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class LabelRenderer;
class Renderer;
class ShapeRenderer;
} // namespace Engine
namespace Game::Level {
class LevelRoot;
}
namespace Game::Visitors::Common {
class Visitor;
}

namespace Game::WorldView {

class DebugOverlay;

class PlacesOverlay final : public Engine::Behaviour {
public:
    void Setup(const DebugOverlay* overlay, const Game::Level::LevelRoot* level) {
        _overlay = overlay;
        _level = level;
    }
    int RingsShown() const { return _ringsShown; }

protected:
    void Start() override;
    void Update() override;

    using Visitors = std::vector<Game::Visitors::Common::Visitor*>;

private:
    struct Entry {
        Engine::LabelRenderer* Label = nullptr;
        std::string Name;
        int Kind = 0; // colour index
        std::function<void(Visitors&)> Held;
    };

    void AddEntry(Engine::Vector3 at, std::string name, int kind, std::function<void(Visitors&)> held);
    Engine::ShapeRenderer& AddShape(Engine::GameObject& object, int kind);
    void SetShown(bool shown);
    void Refresh();

    const DebugOverlay* _overlay = nullptr;
    const Game::Level::LevelRoot* _level = nullptr;
    bool _shown = false;
    std::vector<Engine::Renderer*> _static;
    std::vector<Entry> _entries;
    std::vector<Engine::GameObject*> _rings;
    int _ringsShown = 0;
    Visitors _scratch;
};

// Adds the places overlay under the level root, following the debug overlay built there.
void AddPlacesOverlay(Engine::GameObject& root, const Game::Level::LevelRoot& level);

} // namespace Game::WorldView
