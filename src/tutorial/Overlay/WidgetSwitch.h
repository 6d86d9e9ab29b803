#pragma once
// WidgetSwitch: a switch that shows or hides a widget of the interface (found by its id when the
// switch is set): off, the widget is transparent and takes no input. The tutorial's root uses them to
// keep the HUD's other buttons out of the way while it runs, and gives them back at its end.

#include "ui/Widgets/State.h"

#include <string>

namespace Game::Tutorial {

class WidgetSwitch final : public Vorn::Switches::Switch {
public:
    void SetTarget(std::string widgetId) { _widgetId = std::move(widgetId); }
    const std::string& Target() const { return _widgetId; }
    void SetState(bool isOn) override;

private:
    std::string _widgetId;
};

} // namespace Game::Tutorial
