#pragma once
// What the level draws beyond plain shapes: rooms that turn from building site to finished room,
// walking figures whose legs and arms follow the walk cycle, and the
// debug overlay (navigation mesh, ways, points and their ids).

#include "engine/animation/PoseClock.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "framework/Events/Event.h"

#include <vector>

namespace Engine {
class Animator;
class Renderer;
class ShapeRenderer;
class GameObject;
} // namespace Engine

namespace Game::WorldView {

class IRoomOffers;

class RoomView : public Engine::Behaviour {
public:
    void SetParts(Engine::GameObject* finished, Engine::GameObject* site) {
        _finished = finished;
        _site = site;
    }
    // The green arrow shown over the building site while the room can be bought, and the outline
    // shown while the room is selected.
    void SetMarks(Engine::GameObject* offerArrow, Engine::GameObject* outline);
    // Who says whether the room can be bought now; nullptr: never shown as on offer.
    void SetOffers(const IRoomOffers* offers) { _offers = offers; }
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    // The room of the game state this view follows while enabled; without a game state (tests, a
    // layout preview) the view keeps the look it was given.
    void SetRoomId(int roomId);
    // A bought room shows its floor and furniture; one not yet bought shows a building site.
    void SetBuilt(bool built);
    bool IsBuilt() const { return _built; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FollowRoom();
    void ShowOffer(bool shown);

    Engine::GameObject* _finished = nullptr;
    Engine::GameObject* _site = nullptr;
    Engine::GameObject* _arrow = nullptr;
    Engine::GameObject* _outline = nullptr;
    const IRoomOffers* _offers = nullptr;
    Engine::Vector3 _arrowBase;
    bool _built = true;
    bool _selected = false;
    bool _offered = false;
    int _framesToLook = 0;
    int _roomId = 0;
    Vorn::ScopedConnection _openChanged;
};

// Walking, a figure keeps a small sideways offset of its own (from the cosmetic random stream), so a
// group walking the same way reads as people side by side; standing, it settles back onto its point.
// Posed each drawn frame; headless, when a picture is drawn (PoseClock).
class FigureView : public Engine::Behaviour, public Engine::IPosed {
public:
    static constexpr float MaxSideOffset = 0.45f; // metres either side of the path
    void SetParts(Engine::Animator* animator, std::vector<Engine::ShapeRenderer*> legs,
                  std::vector<Engine::ShapeRenderer*> arms) {
        _animator = animator;
        _legs = std::move(legs);
        _arms = std::move(arms);
    }

    void Pose() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void PoseFor(double seconds);

    Engine::Animator* _animator = nullptr;
    double _unposedSeconds = 0; // headless: frame time since the last pose
    float _side = 0;            // metres, this figure's own offset
    float _sideNow = 0;         // metres, eased towards _side while walking and 0 at rest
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

} // namespace Game::WorldView
