#pragma once
// MissionsWindow: one slot per general mission group (slot i shows group i + 1): the current
// mission's description, progress and reward (its icon and amount), a Solve button where the goal
// has a place to go to (closes the window, then Solved leads to where the mission is done) and a Collect
// button while it is complete (pays through the missions' reward path and moves the slot to the group's next
// mission in place). A group with no missions left shows its all-done look. The HUD's missions button opens
// it and carries the badge while any mission is ready to collect.
//
// Supports: Init as a start-up step (it starts each group's first mission), ids
// "MissionsWindow/solve/N", "MissionsWindow/collect/N", "MissionsWindow/description/N",
// "MissionsWindow/progress/N", "MissionsWindow/reward/N", "MissionsWindow/reward_icon/N" (N from 0),
// "hud/missions" with its badge; fewer groups than slots (the extra slots stay hidden). Does not support:
// daily missions (nothing offers them).

#include "framework/Initialization/Interfaces.h"
#include "prison_world/Handlers/MissionSolveHandler.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <vector>

namespace Game::Core::World::Missions {
class MissionStateCollection;
class GeneralMissionStateGroup;
} // namespace Game::Core::World::Missions

namespace Game::UI::Widgets {
class Image;
}

namespace Game::UI::Windows::Missions {

class MissionsWindow final : public Window,
                             public Handlers::IMissionSolving,
                             public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr int DefaultSlotCount = 4; // the general mission groups

    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               int slotCount = DefaultSlotCount);
    // Start-up step: takes the groups and starts each one's first mission.
    void Init(Core::World::Missions::MissionStateCollection& missions);
    // The same from the initializer, over the groups given here.
    void Setup(Core::World::Missions::MissionStateCollection* missions) { _missions = missions; }
    void Init() override;
    Vorn::Sink<const Core::World::Missions::Data::MissionConfig*>& Solved() override { return _solved; }
    const char* TypeName() const override { return "MissionsWindow"; }
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    Widgets::Button* CollectButton(int slot) { return _slots.at(slot).Collect; }
    Widgets::Button* SolveButton(int slot) { return _slots.at(slot).Solve; }
    Widgets::Text* RewardText(int slot) { return _slots.at(slot).Reward; }
    Widgets::Image* RewardIcon(int slot) { return _slots.at(slot).RewardIcon; }
    // Whether any shown group's mission is ready to collect (the badge).
    bool AnyCompleted() const;

protected:
    void Update() override { Refresh(); }

private:
    struct Slot {
        Core::World::Missions::GeneralMissionStateGroup* Group = nullptr;
        UiElement* Card = nullptr;
        Widgets::Text* Description = nullptr;
        Widgets::Text* Progress = nullptr;
        Widgets::Text* Reward = nullptr;
        Widgets::Image* RewardIcon = nullptr;
        Widgets::Text* AllDone = nullptr;
        Widgets::Button* Solve = nullptr;
        Widgets::Button* Collect = nullptr;
        std::string ShownDescription, ShownProgress;
        std::string ShownReward;
    };

    void Refresh();
    void OnSolved(int slot);
    void OnCollect(int slot);

    std::vector<Slot> _slots;
    std::vector<Vorn::ScopedConnection> _slotClicks; // the slots' buttons' clicks
    Core::World::Missions::MissionStateCollection* _missions = nullptr;
    bool _initialized = false;
    Vorn::Event<const Core::World::Missions::Data::MissionConfig*> _solved;
};

} // namespace Game::UI::Windows::Missions
