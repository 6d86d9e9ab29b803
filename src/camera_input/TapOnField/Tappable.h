#pragma once
// A scene object the player can tap, by its stable id ("room:101", "block:1", "sector:2",
// "service:201/2", "manager:1"): what the UI dump lists and what a script's `tap` aims at.
//
// Supports: the id, the kind, the state (closed, building, open; idle or serving for a service point)
// read from the game state when asked, an optional progress (0..1, a service point's timer), the
// point a tap aims at (its collider's centre), lookup by id among active ones.

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <string>

namespace Game::TapOnField {

enum class TappableKind { Room, Block, Sector, Service, Manager };
enum class TappableState { Closed, Building, Open, Idle, Serving };

const char* ToString(TappableKind kind);
const char* ToString(TappableState state);

class Tappable : public Engine::Behaviour, public Engine::Tracked<Tappable> {
public:
    void Setup(std::string id, TappableKind kind, std::function<TappableState()> state) {
        _id = std::move(id);
        _kind = kind;
        _state = std::move(state);
    }
    const std::string& Id() const { return _id; }
    TappableKind Kind() const { return _kind; }
    TappableState State() const { return _state ? _state() : TappableState::Open; }
    // A progress to report beside the state (none unless set).
    void SetProgress(std::function<double()> progress) { _progress = std::move(progress); }
    bool HasProgress() const { return static_cast<bool>(_progress); }
    double Progress() const { return _progress ? _progress() : 0.0; }
    // Where a tap aims: the centre of the object's collider (its position without one).
    Engine::Vector3 AimPoint() const;

    // The active tappable with this id; nullptr when there is none.
    static Tappable* Find(const std::string& id);

private:
    std::string _id;
    TappableKind _kind = TappableKind::Room;
    std::function<TappableState()> _state;
    std::function<double()> _progress;
};

} // namespace Game::TapOnField
