#pragma once
// PrisonersWindow: how the prison's people are doing. The satisfaction (bar and per cent), one bar
// per need (the designers' need ids, top to bottom: min(1, points the rooms give / points needed)),
// prisoners and places "{0}/{1}", the prisoners' profit per hour and the prestige bonus in per cent.
// The HUD's prisoners button at the right edge opens it.
//
// Supports: Init as a start-up step (takes the prison's values), texts rewritten only when a value
// changes while the window shows, a need id the prison lacks (its row stays empty, logged once), ids
// "PrisonersWindow/satisfaction", "PrisonersWindow/satisfaction_bar", "PrisonersWindow/need/N",
// "PrisonersWindow/need_name/N", "PrisonersWindow/need_value/N" (N from 0), "PrisonersWindow/prisoners",
// "PrisonersWindow/profit", "PrisonersWindow/prestige", "PrisonersWindow/dismiss",
// "PrisonersWindow/close", "hud/prisoners".
// Does not support: more than 12 needs (the designers' list is cut there).

#include "framework/Initialization/Interfaces.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <string>
#include <vector>

namespace Game::Core::World::Prisonable {
class PrisonState;
class PrisonerNeed;
} // namespace Game::Core::World::Prisonable
namespace Game::UI::Widgets {
class ProgressBar;
}

namespace Game::UI::Windows::Prisoners {

class PrisonersWindow final : public Window, public Vorn::Initialization::IThreadInitiation {
public:
    static constexpr float Width = 760;  // layout units
    static constexpr float Height = 600; // layout units

    // needIds: the need shown in each row.
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame, std::vector<int> needIds);
    void Setup(Core::World::Prisonable::PrisonState* prison) { _prisonState = prison; }
    void Init() override;
    // The HUD's button that opens the window, at the right edge under the missions button.
    void BuildHudButton(Engine::Runtime& runtime, Engine::GameObject& hudRoot);
    void Refresh();

    int NeedCount() const { return static_cast<int>(_needItems.size()); }
    const char* TypeName() const override { return "PrisonersWindow"; }

protected:
    void OnEnable() override;
    void Update() override { Refresh(); }

private:
    struct NeedItem {
        int Id = 0;
        Core::World::Prisonable::PrisonerNeed* Need = nullptr;
        Widgets::Text* Name = nullptr;
        Widgets::Text* Value = nullptr;
        Widgets::ProgressBar* Bar = nullptr;
        double Shown = -1;
    };

    Core::World::Prisonable::PrisonState* _prisonState = nullptr;
    Widgets::ProgressBar* _satisfactionBar = nullptr;
    Widgets::Text* _satisfactionDisplay = nullptr;
    std::vector<NeedItem> _needItems;
    Widgets::Text* _prisonersDisplay = nullptr;
    Widgets::Text* _profitDisplay = nullptr;
    Widgets::Text* _prestigeBonusDisplay = nullptr;
    double _shownSatisfaction = -1, _shownProfit = -1, _shownPrestige = -1;
    int _shownPrisoners = -1, _shownPlaces = -1;
    int _shownLanguage = -1;
    bool _initialized = false;
    Vorn::ScopedConnection _hudClicked;
};

} // namespace Game::UI::Windows::Prisoners
