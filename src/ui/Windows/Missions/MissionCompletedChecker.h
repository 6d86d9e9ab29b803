#pragma once
// MissionCompletedChecker: the HUD's missions button (it opens the missions window) and its badge,
// shown exactly while at least one group's current mission is ready to collect.
//
// Supports: the ids "hud/missions" and "hud/missions_badge"; Init as a start-up step, from which the
// badge is checked every frame (a handful of flags), so it follows collects, completions and a group
// moving on without subscriptions. The button is an icon at the right edge, above the prisoners'.
// Does not support: a count on the badge.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"
#include "framework/Initialization/Interfaces.h"

namespace Engine {
class GameObject;
class Runtime;
} // namespace Engine

namespace Game::UI::Windows::Missions {

class MissionsWindow;

class MissionCompletedChecker final : public Engine::Behaviour,
                                      public Vorn::Initialization::IThreadInitiation {
public:
    void Build(Engine::Runtime& runtime, Engine::GameObject& hudRoot, MissionsWindow* window);
    void Init() override;
    void Check();
    bool IsBadgeShown() const;

protected:
    void Update() override {
        if (_initialized) {
            Check();
        }
    }

private:
    MissionsWindow* _window = nullptr;
    Engine::GameObject* _market = nullptr; // the badge
    bool _initialized = false;
    Vorn::ScopedConnection _clicked;
};

} // namespace Game::UI::Windows::Missions
