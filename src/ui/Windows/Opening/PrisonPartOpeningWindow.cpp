/*
 * Drives the opening window for one prison part, with the state type supplied by the template.
 * Build hooks Fill to the window's opening signal; Open stores the part and opens, and Fill then
 * copies its configuration into a Target and listens for the part to open. Queries and purchases
 * go through Construction, and OnDisable ends the listening and clears the target.
 */
#include "ui/Windows/Opening/PrisonPartOpeningWindow.h"

#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Operations/Construction.h"
#include "world_state/Prison/PrisonBlockState.h"

namespace Game::UI::Windows::Opening {

template <class TState>
void PrisonPartOpeningWindow<TState>::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                                            Core::World::BusinessState& business,
                                            Vorn::Common::Currency::ICurrency<double>& money,
                                            Vorn::Common::Currency::ICurrency<int>& gems) {
    OpeningWindow::Build(runtime, frame, business, money, gems);
    _opening = Opening().Subscribe([this](Window&) { Fill(); });
}

template <class TState> void PrisonPartOpeningWindow<TState>::Open(TState& part) {
    // Stored before Window::Open, because Fill reads it when the opening signal fires and does
    // nothing while it is null.
    _state = &part;
    Window::Open();
}

template <class TState> void PrisonPartOpeningWindow<TState>::Fill() {
    if (_state == nullptr) {
        return;
    }
    const auto& config = _state->Config();
    Target target;
    target.NameKey = config.Name;
    target.DescriptionKey = config.Description;
    target.NameFallback = Room::TrFormat(Loc(NameFallbackKey()), {std::int64_t{_state->Id()}});
    target.OpenPrice = config.OpenPrice;
    target.OpenTime = config.OpenTime;
    target.RequiredPrestige = config.RequiredPrestige;
    target.OpenTimer = &_state->OpenTimer();
    ShowTargetData(target);
    // Kept in a member so that OnDisable can end it; a change to not open leaves the window up.
    _openChanged = _state->OpenChanged().Subscribe([this](TState&, bool open) {
        if (open) {
            Close();
        }
    });
}

template <class TState> bool PrisonPartOpeningWindow<TState>::TargetIsOpen() const {
    return _state != nullptr && _state->IsOpen();
}

template <class TState> Operations::OperationAnswer PrisonPartOpeningWindow<TState>::QueryTarget() const {
    return _state != nullptr ? Construction().QueryBuild(*_state)
                             : Operations::OperationAnswer{Operations::Refusal::NoTarget};
}

template <class TState> Operations::OperationAnswer PrisonPartOpeningWindow<TState>::BuildTarget() {
    return _state != nullptr ? Construction().Build(*_state)
                             : Operations::OperationAnswer{Operations::Refusal::NoTarget};
}

template <class TState> void PrisonPartOpeningWindow<TState>::OnDisable() {
    // Only the connection and the target go: _state stays, so Shown still returns the last part
    // after closing.
    _openChanged.Disconnect();
    ClearTarget();
    OpeningWindow::OnDisable();
}

// The member bodies live in this .cpp, so a further state type would not link without its own line
// here.
template class PrisonPartOpeningWindow<Core::World::Prisonable::PrisonBlockState>;
template class PrisonPartOpeningWindow<Core::World::Prisonable::PrisonSectorState>;

} // namespace Game::UI::Windows::Opening
