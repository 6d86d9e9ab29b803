#pragma once
// What the level draws beyond plain shapes: rooms that turn from building site to finished room,
// walking figures whose legs and arms follow the walk cycle, and the
// debug overlay (navigation mesh, ways, points and their ids).

#include "engine/animation/PoseClock.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"
#include "framework/Events/Event.h"
#include "movement/Level/LevelLayout.h"

#include <vector>

namespace Game::Core::World::Rooms {
class RoomState;
}
namespace Engine {
class Animator;
class Renderer;
class ShapeRenderer;
class GameObject;
} // namespace Engine

namespace Game::WorldView {

class FieldEffect;
class IRoomOffers;
class UnitLook;

class RoomView : public Engine::Behaviour {
public:
    void SetParts(Engine::GameObject* finished, Engine::GameObject* site) {
        _finished = finished;
        _site = site;
    }
    void SetArea(const Game::Level::LayoutRect& area) { _area = area; }
    // A cell's walls and the rest of it (its floor, site and marks), which its viewing shows and hides.
    void SetCellParts(Engine::GameObject* walls, Engine::GameObject* body) {
        _walls = walls;
        _body = body;
    }
    Engine::GameObject* Walls() const { return _walls; }
    Engine::GameObject* Body() const { return _body; }
    // The green arrow shown over the building site while the room can be bought, and the outline
    // shown while the room is selected.
    void SetMarks(Engine::GameObject* offerArrow, Engine::GameObject* outline);
    // Who says whether the room can be bought now; nullptr: never shown as on offer.
    void SetOffers(const IRoomOffers* offers) { _offers = offers; }
    void SetSelected(bool selected);
    bool IsSelected() const { return _selected; }
    // The room of the game state this view follows while enabled; without a game state (tests, a
    // layout preview) the view keeps the look it was given.
    void SetRoom(Game::Core::World::Rooms::RoomState* room);
    // The id the offers are asked about (the state's, once given).
    void SetRoomId(int roomId) { _roomId = roomId; }
    int RoomId() const { return _roomId; }
    // Where the room's name is written: it lights up with every purchase in the room.
    void SetNameArea(const Game::Level::LayoutRect& area) { _nameArea = area; }
    // The answer to a purchase on the field: the unit's area pops and the room's name lights up;
    // the site turning into its room lights the whole room. Effects are made on first use and reused.
    void PlayPurchase(const Game::Level::LayoutRect& unitArea);
    void PlayBuilt();
    // Effects playing now (tests, benches).
    int EffectsPlaying() const;
    // The looks of the room's service places and content pieces, by kind and id.
    void AddUnitLook(bool servicePlace, int id, UnitLook* look) {
        _units.push_back({servicePlace, id, look});
    }
    UnitLook* FindUnitLook(bool servicePlace, int id) const;
    // A bought room shows its floor and furniture; one not yet bought shows a building site.
    void SetBuilt(bool built);
    bool IsBuilt() const { return _built; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void FollowRoom();
    FieldEffect& IdleEffect();
    void ShowOffer(bool shown);

    Engine::GameObject* _finished = nullptr;
    Engine::GameObject* _site = nullptr;
    Engine::GameObject* _arrow = nullptr;
    Engine::GameObject* _walls = nullptr;
    Engine::GameObject* _body = nullptr;
    Engine::GameObject* _outline = nullptr;
    const IRoomOffers* _offers = nullptr;
    Game::Core::World::Rooms::RoomState* _room = nullptr;
    Game::Level::LayoutRect _area;
    Game::Level::LayoutRect _nameArea;
    std::vector<FieldEffect*> _effects;
    struct Unit {
        bool ServicePlace;
        int Id;
        UnitLook* Look;
    };
    std::vector<Unit> _units;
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
