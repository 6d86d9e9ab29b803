#pragma once
// The head-up display: money (large) with the income per hour and the gems at the top left, the
// clock with a sun or a moon at the top centre, prestige, energy and water at the top right.
//
// Supports: values read from the game state each frame (texts rewritten only when they change),
// stable ids for the dump ("hud/money", "hud/income", "hud/gems", "hud/clock", "hud/prestige",
// "hud/energy", "hud/water", "hud/goal": the next goal under the clock while no window is open, see
// NextGoal.h); none of it takes taps, so the prison under it stays tappable.
// The buttons of the right edge (missions, prisoners, settings) and of the bottom right (the money
// bonus, the ×2 status) are built under it by their windows' builders.

#include "ui/Core/Canvas.h"
#include "ui/Style/Icons.h"

#include <string>

namespace Game::Core::World {
class BusinessState;
}

namespace Game::UI::Hud {

// One value with its icon on a rounded pill.
class HudValue final : public UiElement {
public:
    void Setup(Style::Icon icon, bool large) {
        _icon = icon;
        _large = large;
    }
    void SetIcon(Style::Icon icon) { _icon = icon; }
    void SetText(const std::string& text) { _text = text; }
    void SetPill(bool pill) { _pill = pill; }

    const char* Kind() const override { return "text"; }
    std::string ShownText() const override { return _text; }
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override;

private:
    Style::Icon _icon = Style::Icon::None;
    std::string _text;
    bool _large = false;
    bool _pill = true;
};

class Hud final : public Canvas {
public:
    // Makes the HUD's pieces under this object.
    void Build(Engine::Runtime& runtime);
    void Refresh();
    // The money's value (the payments and rewards fly to it).
    HudValue* Money() const { return _money; }

protected:
    void Update() override { Refresh(); }

private:
    void RefreshGoal(Core::World::BusinessState& business, double money);

    HudValue* _money = nullptr;
    HudValue* _income = nullptr;
    HudValue* _gems = nullptr;
    HudValue* _clock = nullptr;
    HudValue* _prestige = nullptr;
    HudValue* _energy = nullptr;
    HudValue* _water = nullptr;
    HudValue* _goal = nullptr;
    int _goalFrames = 0;
    double _lastMoney = -1, _lastIncome = -1;
    std::string _lastIncomeFormat;
    int _lastGems = -1, _lastMinute = -1, _lastPrestige = -1;
    int _lastEnergy = -1, _lastWater = -1;
    long long _lastEnergyCap = -1, _lastWaterCap = -1;
};

} // namespace Game::UI::Hud
