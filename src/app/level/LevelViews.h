#pragma once
// What the level draws beyond plain shapes: rooms that turn from building site to finished room,
// walking figures whose legs and arms follow the walk cycle, and the
// debug overlay (navigation mesh, ways, points and their ids).

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Engine {
class Animator;
class Renderer;
class ShapeRenderer;
class GameObject;
} // namespace Engine

namespace Game::App::Level {

class RoomView : public Engine::Behaviour {
public:
    void SetParts(Engine::GameObject* finished, Engine::GameObject* site) {
        _finished = finished;
        _site = site;
    }
    // The room of the game state this view follows while enabled; without a game state (tests, a
    // layout preview) the view keeps the look it was given.
    void SetRoomId(int roomId);
    // A bought room shows its floor and furniture; one not yet bought shows a building site.
    void SetBuilt(bool built);
    bool IsBuilt() const { return _built; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FollowRoom();

    Engine::GameObject* _finished = nullptr;
    Engine::GameObject* _site = nullptr;
    bool _built = true;
    int _roomId = 0;
    Vorn::ScopedConnection _openChanged;
};

class FigureView : public Engine::Behaviour {
public:
    void SetParts(Engine::Animator* animator, std::vector<Engine::ShapeRenderer*> legs,
                  std::vector<Engine::ShapeRenderer*> arms) {
        _animator = animator;
        _legs = std::move(legs);
        _arms = std::move(arms);
    }

protected:
    void LateUpdate() override;

private:
    Engine::Animator* _animator = nullptr;
    std::vector<Engine::ShapeRenderer*> _legs;
    std::vector<Engine::ShapeRenderer*> _arms;
};

class DebugOverlay : public Engine::Behaviour {
public:
    void Add(Engine::Renderer& renderer) { _renderers.push_back(&renderer); }
    void SetShown(bool shown);
    bool Shown() const { return _shown; }

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<Engine::Renderer*> _renderers;
    bool _shown = false;
};

} // namespace Game::App::Level
