/*
 * Builds a fixed row of mission cards once, then keeps them current by polling. Build creates the
 * widgets hidden, Init binds each slot to its group and reveals the card, and Refresh copies the
 * group's state into the widgets on every Update. Clicks carry the slot's index back to OnSolved
 * or OnCollect, which look up the group at that moment. Build must come before Init, because Init
 * walks the slots that Build made.
 */
#include "ui/Windows/Missions/MissionsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/Text.h"
#include "ui/Widgets/ValueDisplays.h"
#include "world_state/Missions/GeneralMissions.h"
#include "world_state/Missions/MissionConfig.h"

namespace Game::UI::Windows::Missions {

namespace {
constexpr float SlotHeight = 98, SlotGap = 10; // layout units: four groups fit at 720
} // namespace

void MissionsWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame, int slotCount) {
    using namespace Style;
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("missions.title"));
    auto& dismiss =
        runtime.CreateObject("Close", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    dismiss.SetAnchor(1, 0);
    dismiss.SetRect(0, 0, 170, 56);
    dismiss.SetLook(Widgets::ButtonLook::Secondary);
    dismiss.GetGameObject().AddComponent<LocalizedTmp>(Loc("ui.close"));
    dismiss.SetWidgetId("dismiss");
    AddCloseButton(&dismiss);
    // A negative count becomes an empty list, and the loop below then does not run. Sizing before
    // the loop keeps the Slot references valid while widgets are filled in.
    _slots.resize(static_cast<std::size_t>(slotCount > 0 ? slotCount : 0));
    for (int i = 0; i < slotCount; ++i) {
        Slot& slot = _slots[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        auto& card = runtime.CreateObject("Mission " + n, &frame.Body->GetGameObject())
                         .AddComponent<PanelBackground>();
        // Cards stack at a pitch of 98 + 10 = 108 units, so slot 2 starts at 216.
        card.SetRect(0, i * (SlotHeight + SlotGap), frame.BodyWidth, SlotHeight);
        card.SetLook(Palette::Card, 12);
        slot.Card = &card;
        Engine::GameObject& parent = card.GetGameObject();
        slot.Description = &runtime.CreateObject("Description", &parent).AddComponent<Widgets::Text>();
        slot.Description->SetRect(18, 8, frame.BodyWidth - 300, 48);
        slot.Description->SetWidgetId("description/" + n);
        slot.Progress = &runtime.CreateObject("Progress", &parent).AddComponent<Widgets::Text>();
        slot.Progress->SetRect(18, 58, 200, 32);
        slot.Progress->SetRgb(Palette::TextSecondary);
        slot.Progress->SetWidgetId("progress/" + n);
        // The reward as its icon and amount.
        slot.RewardIcon = &runtime.CreateObject("Reward icon", &parent).AddComponent<Widgets::Image>();
        slot.RewardIcon->SetRect(230, 60, 28, 28);
        slot.RewardIcon->SetWidgetId("reward_icon/" + n);
        slot.Reward = &runtime.CreateObject("Reward", &parent).AddComponent<Widgets::Text>();
        slot.Reward->SetRect(264, 58, 170, 32);
        slot.Reward->SetWidgetId("reward/" + n);
        slot.AllDone = &runtime.CreateObject("All done", &parent).AddComponent<Widgets::Text>();
        // Shares the card with the description and progress; Refresh shows either this label or
        // those. The top of 23 centres it: (98 - 52) / 2.
        slot.AllDone->SetRect(18, 23, frame.BodyWidth - 36, 52);
        slot.AllDone->SetAlign(Align::Center);
        slot.AllDone->SetRgb(Palette::TextSecondary);
        slot.AllDone->GetGameObject().AddComponent<LocalizedTmp>(Loc("missions.all_done"));
        slot.AllDone->GetGameObject().SetActive(false);

        slot.Solve = &runtime.CreateObject("Solve", &parent).AddComponent<Widgets::Button>();
        slot.Solve->SetAnchor(1, 0);
        // The top of 21 centres the button in the card: (98 - 56) / 2.
        slot.Solve->SetRect(-18, 21, 170, 56);
        slot.Solve->SetLook(Widgets::ButtonLook::Secondary);
        slot.Solve->GetGameObject().AddComponent<LocalizedTmp>(Loc("missions.solve"));
        slot.Solve->SetWidgetId("solve/" + n);
        // The connection is stored so the subscription lasts beyond this loop. The lambda keeps
        // the index, not the group, because groups are bound only later, in Init.
        _slotClicks.emplace_back(slot.Solve->Clicked().Subscribe([this, i] { OnSolved(i); }));
        slot.Collect = &runtime.CreateObject("Collect", &parent).AddComponent<Widgets::Button>();
        slot.Collect->SetAnchor(1, 0);
        // Same rectangle as Solve. Refresh shows Solve only for an incomplete mission and Collect
        // only for a complete one, so the two never overlap.
        slot.Collect->SetRect(-18, 21, 170, 56);
        slot.Collect->SetLook(Widgets::ButtonLook::Reward);
        slot.Collect->SetIcon(Icon::Reward);
        slot.Collect->GetGameObject().AddComponent<LocalizedTmp>(Loc("missions.collect"));
        slot.Collect->SetWidgetId("collect/" + n);
        _slotClicks.emplace_back(slot.Collect->Clicked().Subscribe([this, i] { OnCollect(i); }));
        slot.Collect->GetGameObject().SetActive(false);
        // Stays hidden until Init finds a group for the slot.
        card.GetGameObject().SetActive(false);
    }
}

void MissionsWindow::Init() {
    // With no missions given this does nothing and leaves _initialized false, so a later call can
    // still start them.
    if (_missions != nullptr) {
        Init(*_missions);
    }
}

void MissionsWindow::Init(Core::World::Missions::MissionStateCollection& missions) {
    // Only the first call binds groups; a repeat would call SetMission on them again.
    if (_initialized) {
        return;
    }
    _initialized = true;
    auto& groups = missions.GeneralMissions();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        slot.Group = groups.GetItem(static_cast<int>(i) + 1);
        if (slot.Group == nullptr) {
            continue; // fewer groups than slots: the slot stays hidden
        }
        slot.Group->SetMission(); // starts the group's first mission after loading
        slot.Card->GetGameObject().SetActive(true);
    }
    // Fills the revealed cards now instead of waiting for the next Update.
    Refresh();
}

bool MissionsWindow::AnyCompleted() const {
    for (const Slot& slot : _slots) {
        // A finished group is ruled out before its mission is asked, so a last mission that still
        // reports complete does not count. Slots without a group are skipped.
        if (slot.Group != nullptr && !slot.Group->IsCompleted() && slot.Group->Mission().IsCompleted()) {
            return true;
        }
    }
    return false;
}

void MissionsWindow::Refresh() {
    for (Slot& slot : _slots) {
        if (slot.Group == nullptr) {
            continue;
        }
        auto& mission = slot.Group->Mission();
        // A mission without a config counts as all done too. The continue below relies on this:
        // past it, Config() can be dereferenced for the reward.
        const bool allDone = slot.Group->IsCompleted() || mission.Config() == nullptr;
        slot.AllDone->GetGameObject().SetActive(allDone);
        slot.Description->GetGameObject().SetActive(!allDone);
        slot.Progress->GetGameObject().SetActive(!allDone);
        slot.Reward->GetGameObject().SetActive(!allDone);
        slot.RewardIcon->GetGameObject().SetActive(!allDone);
        // Solve needs an unfinished mission whose type leads to a place; for other types the card
        // shows no button until Collect appears.
        slot.Solve->GetGameObject().SetActive(
            !allDone && !mission.IsCompleted() && mission.Config() != nullptr &&
            Core::World::Missions::Data::LeadsToAPlace(mission.Config()->MissionType));
        slot.Collect->GetGameObject().SetActive(!allDone && mission.IsCompleted());
        if (allDone) {
            continue;
        }
        std::string description = mission.GetDescription();
        // Refresh runs on every Update, so the last shown string is kept and SetText is called
        // only when the text differs. Progress and reward below work the same way.
        if (description != slot.ShownDescription) {
            slot.Description->SetText(description);
            slot.ShownDescription = std::move(description);
        }
        std::string progress = mission.ProgressToString();
        if (progress != slot.ShownProgress) {
            slot.Progress->SetText(progress);
            slot.ShownProgress = std::move(progress);
        }
        const int reward = mission.Config()->RewardCount;
        const bool gems = mission.Config()->RewardType == Purchasing::Reward::RewardType::HardCurrency;
        // Any reward type other than HardCurrency gets the money icon.
        slot.RewardIcon->SetIcon(gems ? Style::Icon::Gem : Style::Icon::Money);
        // A reward of 1500 reads "+1 500", with a no-break space between the groups.
        std::string rewardText = std::string("+") + Vorn::UI::IntValueDisplay::Format(reward);
        if (rewardText != slot.ShownReward) {
            slot.Reward->SetText(rewardText);
            slot.ShownReward = std::move(rewardText);
        }
    }
}

void MissionsWindow::OnSolved(int slot) {
    // at() throws on an index outside the slots instead of reading past them.
    auto* group = _slots.at(static_cast<std::size_t>(slot)).Group;
    const Core::World::Missions::Data::MissionConfig* config =
        group != nullptr ? group->Mission().Config() : nullptr;
    // The config is read before closing, and listeners are called after it, so they run once Close
    // has returned. They receive null when the slot has no group.
    Close();
    _solved.Invoke(config);
}

void MissionsWindow::OnCollect(int slot) {
    auto* group = _slots.at(static_cast<std::size_t>(slot)).Group;
    if (group == nullptr || !group->Mission().IsCompleted()) {
        return; // a second press on the same mission pays nothing
    }
    group->Mission().Collect();
    // Redraws within the same click, so the slot shows the state after collecting without waiting
    // for the next Update.
    Refresh();
}

} // namespace Game::UI::Windows::Missions
