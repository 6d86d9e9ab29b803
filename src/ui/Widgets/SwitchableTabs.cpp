/*
 * Keeps one tab of a group on. A clicked item turns itself on and reports to the group, which then
 * sets every item and fires its own Switched.
 */
#include "ui/Widgets/SwitchableTabs.h"

#include "ui/Widgets/Button.h"

namespace Vorn::Switches {

void SwitchableTabItem::SetButton(Game::UI::Widgets::Button* button) {
    _click.Disconnect();
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] {
            SetState(true);
            _switched.Invoke(*this);
        });
    }
}

void SwitchableTabs::OnEnable() {
    for (SwitchableTabItem* tab : _tabs) {
        _connections.emplace_back(
            tab->Switched().Subscribe([this](SwitchableTabItem& t) { OnTabSwitched(t); }));
    }
    if (_activeTab == nullptr && !_tabs.empty()) {
        SetActiveTab(*_tabs.front());
    }
}

// Selecting tab 0 here fires Switched and leaves _activeTab set, so the next OnEnable with the
// same tabs selects nothing again.
void SwitchableTabs::OnDisable() {
    _connections.clear();
    _activeTab = nullptr;
    InactiveAllTabs();
    if (!_tabs.empty()) {
        SetActiveTab(0);
    }
}

void SwitchableTabs::OnTabSwitched(SwitchableTabItem& tab) {
    SetActiveTab(tab);
}

void SwitchableTabs::SetActiveTab(SwitchableTabItem& tab) {
    for (SwitchableTabItem* item : _tabs) {
        item->SetState(item == &tab);
    }
    // Set before the event, so listeners see the new tab. Choosing the active tab again still
    // fires Switched.
    _activeTab = &tab;
    _switched.Invoke(tab);
}

void SwitchableTabs::SetActiveTab(int tabIndex) {
    // An index out of range is ignored and the current tab stays.
    if (tabIndex >= 0 && tabIndex < static_cast<int>(_tabs.size())) {
        SetActiveTab(*_tabs[static_cast<std::size_t>(tabIndex)]);
    }
}

void SwitchableTabs::InactiveAllTabs() {
    for (SwitchableTabItem* item : _tabs) {
        item->SetState(false);
    }
}

} // namespace Vorn::Switches
