#pragma once
// The opening window of a prison block: the shared opening window over the block's configuration and
// state; prestige is its only requirement.

#include "ui/Windows/Opening/OpeningWindow.h"

namespace Game::Core::World::Prisonable {
class PrisonBlockState;
}

namespace Game::UI::Windows::Opening {

class PrisonBlockOpeningWindow final : public OpeningWindow {
public:
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               Vorn::Common::Currency::ICurrency<int>& gems);
    void Open(Core::World::Prisonable::PrisonBlockState& block);
    void ShowTarget(Selectable::SelectionTarget kind, int id) override;
    Core::World::Prisonable::PrisonBlockState* Shown() const { return _blockState; }
    const char* TypeName() const override { return "PrisonBlockOpeningWindow"; }

protected:
    bool TargetIsOpen() const override;
    void BuildTarget() override;
    void OnDisable() override;

private:
    void Fill();

    Core::World::Prisonable::PrisonBlockState* _blockState = nullptr;
    Vorn::ScopedConnection _opening, _openChanged;
};

} // namespace Game::UI::Windows::Opening
