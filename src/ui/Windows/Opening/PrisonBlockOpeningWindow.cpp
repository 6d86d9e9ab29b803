#include "ui/Windows/Opening/PrisonBlockOpeningWindow.h"

#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonState.h"

namespace Game::UI::Windows::Opening {

void PrisonBlockOpeningWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                                     Core::World::BusinessState& business,
                                     Vorn::Common::Currency::ICurrency<double>& money,
                                     Vorn::Common::Currency::ICurrency<int>& gems) {
    OpeningWindow::Build(runtime, frame, business, money, gems);
    _opening = Opening().Subscribe([this](Window&) { Fill(); });
}

void PrisonBlockOpeningWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    if (kind != Selectable::SelectionTarget::Block || Business() == nullptr) {
        return;
    }
    for (auto& sector : Business()->Prison()) {
        if (auto* block = sector.GetItem(id)) {
            _blockState = block;
        }
    }
}

void PrisonBlockOpeningWindow::Open(Core::World::Prisonable::PrisonBlockState& block) {
    _blockState = &block;
    Window::Open();
}

void PrisonBlockOpeningWindow::Fill() {
    if (_blockState == nullptr) {
        return;
    }
    const auto& config = _blockState->Config();
    Target target;
    target.NameKey = config.Name;
    target.DescriptionKey = config.Description;
    target.NameFallback = Room::TrFormat(Loc("block.name"), {std::int64_t{_blockState->Id()}});
    target.OpenPrice = config.OpenPrice;
    target.OpenTime = config.OpenTime;
    target.RequiredPrestige = config.RequiredPrestige;
    target.OpenTimer = &_blockState->OpenTimer();
    ShowTargetData(target);
    _openChanged =
        _blockState->OpenChanged().Subscribe([this](Core::World::Prisonable::PrisonBlockState&, bool open) {
            if (open) {
                Close();
            }
        });
}

bool PrisonBlockOpeningWindow::TargetIsOpen() const {
    return _blockState != nullptr && _blockState->IsOpen();
}

void PrisonBlockOpeningWindow::BuildTarget() {
    if (_blockState != nullptr) {
        _blockState->Build();
    }
}

void PrisonBlockOpeningWindow::OnDisable() {
    _openChanged.Disconnect();
    ClearTarget();
    OpeningWindow::OnDisable();
}

} // namespace Game::UI::Windows::Opening
