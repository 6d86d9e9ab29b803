#pragma once
// The opening window of a prison sector: the shared opening window over the sector's configuration and
// state; prestige is its only requirement.

#include "ui/Windows/Opening/OpeningWindow.h"

namespace Game::Core::World::Prisonable {
class PrisonSectorState;
}

namespace Game::UI::Windows::Opening {

class PrisonSectorOpeningWindow final : public OpeningWindow {
public:
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               Vorn::Common::Currency::ICurrency<int>& gems);
    void Open(Core::World::Prisonable::PrisonSectorState& sector);
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    Core::World::Prisonable::PrisonSectorState* Shown() const { return _sectorState; }
    const char* TypeName() const override { return "PrisonSectorOpeningWindow"; }

protected:
    bool TargetIsOpen() const override;
    void BuildTarget() override;
    void OnDisable() override;

private:
    void Fill();

    Core::World::Prisonable::PrisonSectorState* _sectorState = nullptr;
    Vorn::ScopedConnection _opening, _openChanged;
};

} // namespace Game::UI::Windows::Opening
