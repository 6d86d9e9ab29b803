/*
 * Connects the built interface windows to the level's selectable rooms. WireGameWindows first
 * joins the windows to the selection, then gives each opening window its reward button, and
 * finally creates one object carrying two checkers that link the windows to rooms. It needs both
 * the interface and the selection to be complete, because it copies pointers out of them.
 */
#include "app/scenes/GameWindowsWiring.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "rewards/AdsButtonsState.h"
#include "rewards/Purchases.h"
#include "rewards/Windows/FreeBuildRewardGate.h"
#include "ui/GameWindows/GameUi.h"
#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"
#include "ui/Windows/Opening/PrisonSectorOpeningWindow.h"
#include "ui/Windows/Opening/RequiredRoomChecker.h"
#include "ui/Windows/Opening/RoomOpeningWindow.h"
#include "ui/Windows/Room/RequiredUnilitiesChecker.h"
#include "ui/Windows/Room/RoomWindow.h"
#include "world_view/LevelSelection.h"

namespace Game::App {

namespace {
// The energy and the water room of the shipped prison.
constexpr int EnergyRoomId = 105;
constexpr int WaterRoomId = 106;

// A window that is null or has no reward panel is passed over, so the caller can hand in all three
// unchecked.
void AddRewardButton(UI::Windows::Opening::OpeningWindow* window) {
    if (window == nullptr || window->RewardPanel() == nullptr) {
        return;
    }
    auto& reward = window->RewardPanel()->AddComponent<Vorn::Ads::UI::AdsButtonsState>();
    reward.Setup(window->RewardPanel(), nullptr, window->RewardButton());
    window->SetAdsWatching(&reward);
    // One free reward, then a wait shared by every build (rewards/Bonuses/FreeBuildReward.h).
    if (auto* purchases = Purchasing::Purchases::Instance()) {
        // Every window's gate gets the same FreeBuildReward object, which is what makes the wait
        // shared. The gate also takes the button state made above, so that must exist first.
        // Without Purchases the button has no gate.
        window->RewardPanel()->AddComponent<Purchasing::UI::Windows::FreeBuildRewardGate>().Setup(
            &purchases->AdsBonuses().FreeBuildReward(), window->RewardButton(), &reward);
    }
}

// Gives null for an id the selection doesn't hold.
Selectable::RoomSelectable* RoomOf(const WorldView::LevelSelection& selection, int id) {
    const auto found = selection.Rooms.find(id);
    return found != selection.Rooms.end() ? found->second : nullptr;
}
} // namespace

void WireGameWindows(Engine::Runtime& runtime, const UI::GameWindows::GameUi& ui,
                     const WorldView::LevelSelection& selection) {
    // The room window stands for the whole interface here: without it nothing is wired, not even
    // the reward buttons.
    if (ui.Room == nullptr) {
        return;
    }
    Engine::Runtime::BuildScope scope(runtime);
    selection.ConnectWindows(ui.RoomOpening, ui.Room, ui.BlockOpening, ui.SectorOpening);
    AddRewardButton(ui.RoomOpening);
    AddRewardButton(ui.BlockOpening);
    AddRewardButton(ui.SectorOpening);

    Engine::GameObject& checkers = runtime.CreateObject("Window checkers");
    auto& utilities = checkers.AddComponent<UI::Windows::Room::RequiredUnilitiesChecker>();
    // Either room may be null, when the selection has no room 105 or 106.
    utilities.Setup(ui.Room, ui.RoomOpening, RoomOf(selection, EnergyRoomId), RoomOf(selection, WaterRoomId),
                    selection.Movement);
    utilities.Watch(ui.Room->ContentTab().RequiredDisplay());
    // The checker takes a plain list, so the ids are dropped and just the room pointers are
    // copied. The list is moved into Setup below and is a snapshot of the selection at this
    // moment.
    std::vector<Selectable::RoomSelectable*> rooms;
    for (const auto& [id, room] : selection.Rooms) {
        rooms.push_back(room);
    }
    auto& required = checkers.AddComponent<UI::Windows::Opening::RequiredRoomChecker>();
    required.Setup(&ui.RoomOpening->RoomRequiredDisplay(), selection.Movement, std::move(rooms));
}

} // namespace Game::App
