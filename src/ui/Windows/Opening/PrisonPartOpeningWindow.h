#pragma once
// What the block and sector opening windows share: the shared opening window over one prison part's
// configuration and state (prestige is its only requirement), closing when that part opens. Built
// for PrisonBlockState and PrisonSectorState only (instantiated in the .cpp).

#include "ui/Windows/Opening/OpeningWindow.h"

namespace Game::Core::World::Prisonable {
class PrisonBlockState;
class PrisonSectorState;
} // namespace Game::Core::World::Prisonable

namespace Game::UI::Windows::Opening {

template <class TState> class PrisonPartOpeningWindow : public OpeningWindow {
public:
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               Vorn::Common::Currency::ICurrency<int>& gems);
    void Open(TState& part);
    TState* Shown() const { return _state; }

protected:
    // The localization key of the name shown when the part's own name key is empty ("{0}" is its id).
    virtual const char* NameFallbackKey() const = 0;
    void Show(TState* part) { _state = part; }
    bool TargetIsOpen() const override;
    Operations::OperationAnswer QueryTarget() const override;
    Operations::OperationAnswer BuildTarget() override;
    void OnDisable() override;

private:
    void Fill();

    TState* _state = nullptr;
    Vorn::ScopedConnection _opening, _openChanged;
};

extern template class PrisonPartOpeningWindow<Core::World::Prisonable::PrisonBlockState>;
extern template class PrisonPartOpeningWindow<Core::World::Prisonable::PrisonSectorState>;

} // namespace Game::UI::Windows::Opening
