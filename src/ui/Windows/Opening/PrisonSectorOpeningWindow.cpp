#include "ui/Windows/Opening/PrisonSectorOpeningWindow.h"

#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"

namespace Game::UI::Windows::Opening {

void PrisonSectorOpeningWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                                      Core::World::BusinessState& business,
                                      Vorn::Common::Currency::ICurrency<double>& money,
                                      Vorn::Common::Currency::ICurrency<int>& gems) {
    OpeningWindow::Build(runtime, frame, business, money, gems);
    _opening = Opening().Subscribe([this](Window&) { Fill(); });
}

void PrisonSectorOpeningWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    if (kind != Selectable::SelectionTarget::Sector || Business() == nullptr) {
        return;
    }
    _sectorState = Business()->Prison().GetItem(id);
}

void PrisonSectorOpeningWindow::Open(Core::World::Prisonable::PrisonSectorState& sector) {
    _sectorState = &sector;
    Window::Open();
}

void PrisonSectorOpeningWindow::Fill() {
    if (_sectorState == nullptr) {
        return;
    }
    const auto& config = _sectorState->Config();
    Target target;
    target.NameKey = config.Name;
    target.DescriptionKey = config.Description;
    target.NameFallback = Room::TrFormat(Loc("sector.name"), {std::int64_t{_sectorState->Id()}});
    target.OpenPrice = config.OpenPrice;
    target.OpenTime = config.OpenTime;
    target.RequiredPrestige = config.RequiredPrestige;
    target.OpenTimer = &_sectorState->OpenTimer();
    ShowTargetData(target);
    _openChanged =
        _sectorState->OpenChanged().Subscribe([this](Core::World::Prisonable::PrisonSectorState&, bool open) {
            if (open) {
                Close();
            }
        });
}

bool PrisonSectorOpeningWindow::TargetIsOpen() const {
    return _sectorState != nullptr && _sectorState->IsOpen();
}

void PrisonSectorOpeningWindow::BuildTarget() {
    if (_sectorState != nullptr) {
        _sectorState->Build();
    }
}

void PrisonSectorOpeningWindow::OnDisable() {
    _openChanged.Disconnect();
    ClearTarget();
    OpeningWindow::OnDisable();
}

} // namespace Game::UI::Windows::Opening
