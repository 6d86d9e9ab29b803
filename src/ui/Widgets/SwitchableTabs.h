#pragma once
// Tab groups: one tab on at a time. A click on a tab's button (or SetActiveTab) turns it on and the
// others off in list order, then Switched fires; disabling the group turns every tab off and tab 0
// on again, so a window always reopens on its first tab.

#include "ui/Widgets/State.h"

#include <vector>

namespace Vorn::Switches {

class SwitchableTabItem final : public Switch {
public:
    void SetButton(Game::UI::Widgets::Button* button);
    Vorn::Sink<SwitchableTabItem&>& Switched() { return _switched; }

private:
    Vorn::Event<SwitchableTabItem&> _switched;
    Vorn::ScopedConnection _click;
};

class SwitchableTabs final : public Engine::Behaviour {
public:
    void SetTabs(std::vector<SwitchableTabItem*> tabs) { _tabs = std::move(tabs); }
    Vorn::Sink<SwitchableTabItem&>& Switched() { return _switched; }

    void SetActiveTab(SwitchableTabItem& tab);
    void SetActiveTab(int tabIndex);
    SwitchableTabItem* GetActiveTab() const { return _activeTab; }
    void InactiveAllTabs();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTabSwitched(SwitchableTabItem& tab);

    std::vector<SwitchableTabItem*> _tabs;
    SwitchableTabItem* _activeTab = nullptr;
    Vorn::Event<SwitchableTabItem&> _switched;
    std::vector<Vorn::ScopedConnection> _connections;
};

} // namespace Vorn::Switches
